/*
 * Names the JSON keys of the login and account records, with one `fields` function per record that
 * pairs a key with the member holding its value. The key strings are the format shared with the
 * other end, so renaming a member is harmless while renaming its key is not.
 */
#include "protocol/Account.h"

namespace torvane::protocol {

void LoginRequest::fields(Fields& field) {
    field("userName", userName);
    field("password", password);
    field("accountType", accountType);
    field("channelCode", channelCode);
    field("channelUId", channelUId);
    field("token", token);
}

void LoginAnswer::fields(Fields& field) {
    field.required("id", id);
    field.required("token", token);
    field("userName", userName);
    field("password", password);
    field("accountType", accountType);
    field("groupId", groupId);
    field("groupName", groupName);
    field("ipAddress", ipAddress);
    field("serverstatus", serverstatus);
    field.sparse("channelId", channelId);
    field.sparse("inviteCode", inviteCode);
    field.sparse("channelUId", channelUId);
    field("announcement", announcement);
}

// Only `id` is a plain member; the others are optional, which lets one record serve for quite
// different updates.
void AccountUpdate::fields(Fields& field) {
    field("id", id);
    field("userName", userName);
    field("bindingname", bindingname);
    field("password", password);
    field("status", status);
    field("accountType", accountType);
    field("groupId", groupId);
}

void ServerGroup::fields(Fields& field) {
    field("id", id);
    field("groupName", groupName);
    field("status", status);
    field("userCount", userCount);
    field("hot", hot);
}

// The date is `required` because 0 is no month or day, whereas 0 is a valid hour, minute and
// second.
void ServerTime::fields(Fields& field) {
    field.required("year", year);
    field.required("month", month);
    field.required("day", day);
    field("hour", hour);
    field("minute", minute);
    field("second", second);
}

} // namespace torvane::protocol
