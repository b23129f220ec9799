/*
 * Checks what players are paid for tasks, sign-ins, mails, draws, shops, orders, codes and events,
 * and that a repeated or altered request pays nothing more. Orders take two steps: the server
 * first issues an order with an id, and the client then sends it back with the transaction id of
 * its payment. Most checks read a balance, send the request and compare the difference with the
 * server's own figures. One test also runs two servers in turn on the same directory and changes
 * the database between them, which is why SQLite is used directly.
 */
#include <SQLiteCpp/Database.h>

#include <algorithm>

#include "base/Files.h"
#include "protocol/Event.h"
#include "protocol/Purchase.h"
#include "protocol/Task.h"
#include "server/ServerFixture.h"

namespace torvane::server {
namespace {

using namespace protocol;

class Reward : public ServerTest {
protected:
    // Each claim states 999,999 coins, so a balance that matches the task's own figure shows that
    // the body does not set the pay.
    static std::string claim(const std::string& id) { return toText(TaskClaim{.taskid = id, .coin = 999'999}); }

    // Gets an order issued and fills in what a finished payment would add. Product 2 asks for
    // "torvane.iap.002", and if the server gives it id 17, the transaction becomes "paid 17".
    // Basing it on the order's id keeps the transactions of different orders apart. value() throws
    // if the server returned no id, and the product has to be a single digit to fit the name.
    static PurchaseOrder prepare(const Caller& caller, int product) {
        const PurchaseOrder order{.productId = fmt::format("torvane.iap.00{}", product)};
        PurchaseOrder prepared = caller.post<PurchaseOrder>("purchase/prepare", toText(order));
        prepared.priceLevel = product;
        prepared.transactionId = fmt::format("paid {}", prepared.id.value());
        return prepared;
    }

    // Sends one paid order twice and returns the second answer, so tests that use it see what a
    // client gets after losing the first.
    static ProgressUpdate buy(const Caller& caller, int product) {
        const std::string prepared = toText(prepare(caller, product));
        caller.post("users/purchase", prepared);
        return caller.post<ProgressUpdate>("users/purchase", prepared);
    }
};

TEST_F(Reward, ADailyTaskPaysItsOwnFiguresOnceItIsDone) {
    const Caller caller = join(SampleStage::Mid);
    EXPECT_EQ(caller.refusal("task", claim("1_1")), "Err_not_ready");
    for (int win = 0; win < 3; ++win) {
        caller.post("map/gameover", battleResult(1, 1, 3));
    }
    // Read after the three wins, because battles pay coins and experience themselves.
    const General before = caller.general();
    const int waiting = caller.get<TipsData>("users/changes").dayCount;
    const auto reply = caller.post<TaskClaimReply>("task", claim("1_1"));
    const DailyTask& task = reply.task.daytask.front();
    EXPECT_TRUE(task.getRewards);
    EXPECT_EQ(reply.general.coins, before.coins + task.coin);
    EXPECT_EQ(reply.general.experience, before.experience + task.exp);
    // One claimed task fewer is waiting, so the count drops by exactly one.
    EXPECT_EQ(reply.dayCount, waiting - 1);
    EXPECT_EQ(caller.refusal("task", claim("1_1")), "Err_taken");

    EXPECT_EQ(caller.refusal("task", claim("1_18")), "Err_not_ready");
    passHours(3);
    // Read after the clock has moved, so that whatever the three hours change is not taken for the
    // task's pay of 60.
    const int actions = caller.general().actions;
    EXPECT_EQ(caller.post<TaskClaimReply>("task", claim("1_18")).general.actions, actions + 60);
}

TEST_F(Reward, AClaimedDailyTaskShowsWhatItPaidThoughTheLevelRises) {
    const Caller caller = join(SampleStage::Mid);
    // Returns a copy, because the lists passed in may be temporaries that end with the statement.
    // The id must be in the list, as the result of the search is used directly.
    const auto byId = [](const TaskLists& lists, std::string_view id) {
        return *std::ranges::find(lists.daytask, id, &DailyTask::taskid);
    };
    const General before = caller.general();
    const DailyTask paid = byId(caller.post<TaskClaimReply>("task", claim("1_11")).task, "1_11");
    EXPECT_EQ(caller.general().coins, before.coins + paid.coin);
    // The level rises after the claim, which separates the two cases below: a claimed task keeps
    // the figures it paid, while an open one follows the present level. At level 30, for example,
    // task 1_1 would be worth 500 + 250 * 30 = 8,000 coins.
    edit(caller, [](Player& player) { player.general.level += 5; });

    const TaskLists later = caller.get<TaskLists>("task");
    EXPECT_TRUE(byId(later, "1_11").getRewards);
    EXPECT_EQ(std::tuple(byId(later, "1_11").coin, byId(later, "1_11").exp), std::tuple(paid.coin, paid.exp));
    const int level = caller.general().level;
    EXPECT_LT(paid.coin, 1000 + 250 * level);
    EXPECT_EQ(byId(later, "1_1").coin, 500 + 250 * level);

    // A day stored before the payments were kept still reads.
    const Today old = fromText<Today>(R"({"deeds":[],"claimedTasks":["1_11"]})");
    EXPECT_EQ(old.claimedTasks, std::vector<std::string>{"1_11"});
    EXPECT_TRUE(old.paidTasks.empty());
}

TEST_F(Reward, ALadderIsClimbedStepByStep) {
    const Caller caller = join(SampleStage::Start);
    edit(caller, [](Player& player) {
        player.heroes[0].level = 15;
        // The number stored is that of the steps already claimed, so 2 makes step 3 the next to be
        // paid, and hero level 15 is enough for it. The list then shows step 4 at 15 of 20, which
        // is why the second claim is refused.
        player.ladderSteps["2_1"] = 2;
    });
    const General before = caller.general();
    const auto reply = caller.post<TaskClaimReply>("task", claim("2_1"));
    EXPECT_EQ(reply.general.coins, before.coins + 14'000);
    EXPECT_EQ(reply.general.diamonds, before.diamonds + 60);
    const MainTask& task = reply.task.maintask.front();
    EXPECT_EQ(std::tuple(task.step, task.finishcount, task.allCount), std::tuple(4, 15, 20));
    EXPECT_FALSE(task.rewardList);
    EXPECT_EQ(caller.refusal("task", claim("2_1")), "Err_not_ready");
}

TEST_F(Reward, SignInsGoDayByDayAndStartAgainWithTheMonth) {
    const Caller caller = join(SampleStage::New);
    caller.post("guide");
    const SignMonth march = caller.get<SignMonth>("users/signdata");
    ASSERT_EQ(march.size(), 31U);
    const int coins = caller.general().coins;
    caller.post("users/sign");
    // The first entry of the month pays once, although the request is sent twice on the same day.
    EXPECT_EQ(caller.post<ProgressUpdate>("users/sign").general->coins, coins + march[0].coins);

    goTo({2026, 3, 31, 23});
    edit(caller, [](Player& player) { player.general.isVip = 1; });
    const int diamonds = caller.general().diamonds;
    const General second = *caller.post<ProgressUpdate>("users/sign").general;
    // The sign-in counts as day 2 although the date is the 31st: the table is walked by sign-ins,
    // not by calendar days. The second entry is therefore paid, doubled for the VIP state set
    // above.
    EXPECT_EQ(second.signDay, 2);
    EXPECT_EQ(second.diamonds, diamonds + 2 * march[1].diamond);
    // One hour leads from 23:00 on 31 March into April, where the count and today's mark start
    // from zero and the table has 30 entries.
    passHours(1);
    EXPECT_EQ(caller.general().signDay + caller.general().signedToday, 0);
    EXPECT_EQ(caller.get<SignMonth>("users/signdata").size(), 30U);
}

TEST_F(Reward, TheSevenDaysEndForGood) {
    const Caller caller = join(SampleStage::New);
    caller.post("guide");
    const int coins = caller.get<FullLoad>("users/all?channelCode=30").general->coins;
    // Nine days are tried, two more than there are, with two requests on each. The rewards must
    // add up to one pass through the seven days.
    for (int day = 1; day <= 9; ++day) {
        caller.post("users/sevensign");
        caller.post("users/sevensign");
        passHours(24);
    }
    const Player player = stored(caller);
    // The signed mark stays at 1 although two more midnights have passed, which keeps the last day
    // from being paid again.
    EXPECT_EQ(std::pair(player.general.sevenDay, player.general.sevenSigned), std::pair(7, 1));
    EXPECT_EQ(player.general.coins, coins + 5 * 89'000);
    EXPECT_EQ(player.heroes[2].level, 1);
    EXPECT_EQ(player.equipment.piece(4, 1, 3)->inBag, 1);
    EXPECT_EQ(player.soldiers.find(15)->soulGem, 18);
}

TEST_F(Reward, AMailIsCreditedOnce) {
    const Caller caller = join(SampleStage::Mid);
    const Mail mail = caller.get<MailList>("message").front();
    const int coins = caller.general().coins;
    EXPECT_EQ(caller.get<TipsData>("users/changes").mailCount, 3);
    const std::string path = fmt::format("message?id={}", mail.id);
    caller.post(path);
    // The answer to the second request shows the mail's coins added once, and the mail no longer
    // counts as waiting.
    EXPECT_EQ(caller.post<General>(path).coins, coins + mail.messageReward.coin);
    EXPECT_EQ(caller.get<TipsData>("users/changes").mailCount, 2);
}

TEST_F(Reward, FreeDrawsWaitAndARetryDrawsNothingNew) {
    const Caller caller = join(SampleStage::Start);
    const std::string free = "awardshop?type=1&free=true";
    const Envelope first = caller.send("POST", free + "&uuid=a");
    // The same uuid marks a repeat and must bring back the same draw. Without a uuid the next
    // request is a new draw and is refused, because the wait is not over.
    EXPECT_EQ(caller.send("POST", free + "&uuid=a").content, first.content);
    EXPECT_EQ(caller.refusal(free), "Err_not_ready");
    for (int left = 3; left >= 0; --left) {
        clock.advance(300'000);
        // coinCount is the number of free draws left. It runs 3, 2, 1, 0 after the first draw,
        // five in all. The refusal an hour later shows that the draws are used up, since a wait
        // would have ended by then.
        EXPECT_EQ(caller.post<DrawReply>(free).award->coinCount, left);
    }
    passHours(1);
    EXPECT_EQ(caller.refusal(free), "Err_not_ready");

    for (int round = 0; round < 10; ++round) {
        const auto ten = caller.post<DrawReply>("awardshop?type=4&free=false");
        // The size is asserted first because std::ranges::max needs a range that is not empty.
        // Draws are random, so the promise of at least one piece of quality 4 or better is tried
        // ten times.
        ASSERT_EQ(ten.data.size(), 10U);
        EXPECT_GE(std::ranges::max(ten.data, {}, &RewardItem::equiomentQuality).equiomentQuality, 4);
    }
    EXPECT_EQ(caller.get<DrawState>("awardshop").diamondTime, 0);
}

TEST_F(Reward, AShopKeepsItsStockUntilItsHourAndEchoesARefresh) {
    const Caller caller = join(SampleStage::Start);
    EXPECT_TRUE(caller.get<TipsData>("users/changes").shopRefresh);
    // A purchase sends the whole stock back with the bought entry marked as sold, together with
    // the new balance and the heroes that changed.
    ShopPurchase purchase{caller.get<ShopStock>("treasureshop")};
    ASSERT_EQ(purchase.treasureItems.size(), 6U);
    EXPECT_EQ(DateTime::fromSeconds(purchase.refreshTime).hour, 12);
    purchase.treasureItems[2].status = ShopEntry::sold;
    purchase.general = caller.general();
    purchase.updatedHero = {{.heroType = 2, .soulGem = 5}};
    caller.post("treasureshop?uuid=a", toText(purchase));
    EXPECT_EQ(caller.get<ShopStock>("treasureshop").treasureItems[2].status, ShopEntry::sold);
    // Hero types count from 1 and the stored heroes from 0, so type 2 is found at heroes[1].
    EXPECT_EQ(stored(caller).heroes[1].soulGem, 5);
    EXPECT_EQ(caller.general().diamonds, purchase.general->diamonds);

    passHours(3);
    // The stock was due to change at 12 o'clock. Three hours later that time has come, and the
    // sold mark is gone with the old stock.
    EXPECT_EQ(caller.get<ShopStock>("treasureshop").treasureItems[2].status, 0);
    // The odd 77 seconds make a time that the server would hardly choose itself, so finding it in
    // the answer shows that it was taken from the request.
    const ShopStock request{.refreshTime = clock.nowSeconds() + 77};
    const auto refreshed = caller.post<ShopStock>("pvptreasureshop/refresh", toText(request));
    EXPECT_EQ(refreshed.refreshTime, request.refreshTime);
    EXPECT_EQ(std::ranges::count(refreshed.treasureItems, ShopItemType::Equipment, &ShopEntry::itemType), 6);
}

TEST_F(Reward, AnOrderIsCreditedOnceWithEveryGiftThatItEarns) {
    const Caller caller = join(SampleStage::Start);
    const General before = caller.general();
    EXPECT_TRUE(buy(caller, 5).general->firstPurchase);
    const Player player = stored(caller);
    // The mark for a first purchase travels in the answer, even in the repeated one, but is not
    // kept with the player. The next order must not report it again.
    EXPECT_FALSE(player.general.firstPurchase);
    EXPECT_EQ(player.general.isVip, 2);
    EXPECT_EQ(player.general.buyDiamondCount, 1000);
    // Of the 1,288 diamonds, 1,000 count as bought and the other 288 are extra, so gifts do not
    // raise the purchase total.
    EXPECT_EQ(player.general.diamonds, before.diamonds + 1288);
    EXPECT_EQ(player.general.coins, before.coins + 25'000);
    EXPECT_EQ(player.general.buyActionsCount, before.buyActionsCount + 2);
    EXPECT_EQ(player.heroes[3].level, 1);
    EXPECT_EQ(player.equipment.piece(1, 3, 3)->inBag, 1);
    // The bag of level 2 has already been taken by the time the order is credited, level 3 is not
    // reached yet, and level 0 can still be opened.
    EXPECT_EQ(caller.refusal("users/openbags?level=2"), "Err_taken");
    EXPECT_EQ(caller.refusal("users/openbags?level=3"), "Err_not_ready");
    EXPECT_EQ(caller.refusal("users/openbags?level=0"), "");

    EXPECT_EQ(caller.refusal("task", claim("1_21")), "Err_not_ready");
    EXPECT_FALSE(buy(caller, 3).general->firstPurchase);
    // The purchase of product 3 makes the daily task claimable for 30 days: it still pays after 29
    // of them and is refused one day later.
    passHours(29 * 24);
    EXPECT_EQ(caller.refusal("task", claim("1_21")), "");
    passHours(24);
    EXPECT_EQ(caller.refusal("task", claim("1_21")), "Err_not_ready");
}

TEST_F(Reward, APaymentIsCreditedOnceWhateverOrderItComesWith) {
    const Caller caller = join(SampleStage::Mid);
    const int diamonds = caller.general().diamonds;
    const PurchaseOrder paid = prepare(caller, 2);
    PurchaseOrder unpaid = paid;
    // An order without a transaction id is no proof of payment, so it is refused before anything
    // is credited.
    unpaid.transactionId.reset();
    EXPECT_EQ(caller.refusal("users/purchase", toText(unpaid)), "Err_request");
    caller.post("users/purchase", toText(paid));
    PurchaseOrder again = prepare(caller, 2);
    // A new order with a transaction that has already been used must fail. Otherwise one payment
    // could be credited as often as orders are prepared.
    again.transactionId = paid.transactionId;
    EXPECT_EQ(caller.refusal("users/purchase", toText(again)), "Err_paid");
    EXPECT_EQ(caller.general().diamonds, diamonds + 220);

    const PurchaseOrder waiting = prepare(caller, 2);
    // Enough newer orders to push the waiting one off the open list. Its payment must still be
    // credited, which gives 220 + 220 = 440 in all.
    for (int other = 0; other < 25; ++other) {
        prepare(caller, 1);
    }
    caller.post("users/purchase", toText(waiting));
    EXPECT_EQ(caller.general().diamonds, diamonds + 440) << "a payment that waited outlasts its open order";
    PurchaseOrder sameOrder = waiting;
    sameOrder.transactionId = "another payment";
    caller.post("users/purchase", toText(sameOrder));
    EXPECT_EQ(caller.general().diamonds, diamonds + 440) << "the order's answer is only repeated";
}

TEST_F(Reward, OnlyAnOrderThatTheServerIssuedAndHasNotCreditedIsCredited) {
    const Caller caller = join(SampleStage::Mid);
    const int diamonds = caller.general().diamonds;
    PurchaseOrder waiting = prepare(caller, 2);
    for (int other = 0; other < 25; ++other) {
        prepare(caller, 1);
    }
    // Mails and orders take their ids from one count.
    PurchaseOrder mail = waiting;
    mail.id = stored(caller).mail.back().id;
    mail.transactionId = "a payment for a mail";
    // A price level above the one ordered would pay more if the body were believed. Here it goes
    // with an id that belongs to a mail, and below with a real order, which still pays the 220 of
    // product 2.
    mail.priceLevel = 8;
    EXPECT_EQ(caller.refusal("users/purchase", toText(mail)), "Err_order");
    waiting.priceLevel = 8;
    caller.post("users/purchase", toText(waiting));
    EXPECT_EQ(caller.general().diamonds, diamonds + 220) << "as it was ordered, whatever the body says";

    passHours(3 * 24);
    // Another credit, once its answer is kept, lets the server forget the first answer.
    caller.post("users/purchase", toText(prepare(caller, 1)));
    // With the old answer gone, nothing can be repeated, and the new transaction id has not been
    // seen before. The record that this order was credited is what has to stop a second payment.
    waiting.transactionId = "another payment";
    EXPECT_EQ(caller.refusal("users/purchase", toText(waiting)), "Err_order") << "credited once";
}

/// The version before the payments were kept took a credited order off the open ones, and nothing else told of it; an
/// order that newer ones pushed out went without a trace.
TEST_F(Reward, AnOrderOfTheVersionBeforeThePaymentsWereKeptIsCreditedOnlyWhileItIsOpen) {
    // Declared before both servers so that it is destroyed after them; the directory has to
    // outlast their use of the database.
    const TemporaryDirectory directory;
    const ServerOptions options{.dataDirectory = directory.path(), .seed = 7, .passwordCost = 1};
    auto earlier = std::make_unique<LocalServer>(clock, options);
    const SampleAccount account = SampleAccounts(*earlier).create(SampleStage::Mid);
    const Caller before(*earlier, account);
    const PurchaseOrder pushedOut = prepare(before, 1);
    // With these 20 newer orders the first one is no longer open, while the two prepared after
    // them still have their place.
    for (int other = 0; other < 20; ++other) {
        prepare(before, 1);
    }
    const PurchaseOrder credited = prepare(before, 2);
    before.post("users/purchase", toText(credited));
    PurchaseOrder open = prepare(before, 2);
    // The first server has to let go of the database before it is changed directly and before the
    // second one opens the same directory.
    earlier.reset();
    // Once the answer to the credit had been forgotten.
    SQLite::Database((directory.path() / "server.db").string(), SQLite::OPEN_READWRITE)
        .exec("DROP TABLE payments; DROP TABLE pushed_out_orders; DELETE FROM answers;");

    LocalServer upgraded(clock, options);
    const Caller caller(upgraded, account);
    const int diamonds = caller.general().diamonds;
    EXPECT_EQ(caller.refusal("users/purchase", toText(credited)), "Err_order") << "taken over from the earlier game";
    EXPECT_EQ(caller.refusal("users/purchase", toText(pushedOut)), "Err_order") << "not to be told from one credited";
    // The raised price level must not matter after the change of version either: the order pays
    // the 220 of product 2.
    open.priceLevel = 8;
    caller.post("users/purchase", toText(open));
    EXPECT_EQ(caller.general().diamonds, diamonds + 220);
}

TEST_F(Reward, OnlyAPaidCodeCountsAsBought) {
    const Caller caller = join(SampleStage::Start);
    caller.post("users/redeem", R"({"diamonds":500,"type":"soldier12_soul","count":4})");
    const auto reply = caller.post<ProgressUpdate>("users/otherPurchase?diamonds=100&soul=hero2_soul&amount=3");
    // The 500 redeemed diamonds are left out of the purchase total, which holds just the 100 from
    // the paid code. The souls of both codes are credited all the same.
    EXPECT_EQ(reply.general->buyDiamondCount, 100);
    EXPECT_EQ(reply.soldier->find(12)->soulGem, 4);
    EXPECT_EQ(reply.heroList->at(1).soulGem, 3);
}

TEST_F(Reward, CodesRedeemedDuringTheTutorialOutlastTheReturnToItsCheckpoint) {
    const Caller caller = join(SampleStage::New);
    caller.post("users/redeem", R"({"diamonds":500,"coins":40,"type":"hero2_soul","count":4})");
    caller.post("users/otherPurchase?diamonds=100&soul=hero2_soul&amount=3");
    const Player credited = stored(caller);
    // Each full load in the tutorial puts the player back where its stage began.
    for (int load = 0; load < 2; ++load) {
        caller.get<FullLoad>("users/all");
        const Player after = stored(caller);
        EXPECT_EQ(after.general.diamonds, credited.general.diamonds);
        EXPECT_EQ(after.general.coins, credited.general.coins);
        EXPECT_EQ(after.heroes[1].soulGem, credited.heroes[1].soulGem);
    }
}

TEST_F(Reward, AnInviteAcceptedDuringTheTutorialOutlastsTheReturnToItsCheckpoint) {
    // Both in the tutorial, each returned to its checkpoint by a full load.
    const Caller caller = join(SampleStage::New);
    const Caller host = join(SampleStage::New, "Host");
    const std::string invite = fmt::format("event/checkinvite?invite={}", host.general().id);
    EXPECT_EQ(caller.refusal(invite), "");
    // Both loads undo tutorial progress. If the accepted invite were lost with it, the mails would
    // vanish and the same invite could be used again to reward the host twice.
    caller.get<FullLoad>("users/all");
    host.get<FullLoad>("users/all");
    EXPECT_EQ(std::ranges::count(stored(caller).mail, MailType::InviteReward, &Mail::messageType), 1);
    EXPECT_EQ(caller.refusal(invite), "Err_invite") << "the host is rewarded once";
    EXPECT_EQ(std::ranges::count(stored(host).mail, MailType::InviteReward, &Mail::messageType), 1);
}

TEST_F(Reward, EventsRunOnTheirDaysAndPayByMail) {
    const Caller caller = join(SampleStage::Start);
    const Caller host = join(SampleStage::Start, "Host");
    EXPECT_TRUE(caller.get<EventList>("event").empty());
    goTo({2026, 3, 22, 9});
    buy(caller, 2);
    buy(caller, 1);
    const auto events = caller.get<EventList>("event");
    EXPECT_EQ(events.front().eventType, EventType::Double);
    // The event adds up both orders to 300, each counted once although it was sent twice, and a
    // single reward mail has been sent.
    EXPECT_EQ(events.back().obj.finishCount, 300);
    EXPECT_EQ(std::ranges::count(stored(caller).mail, MailType::PurchaseReward, &Mail::messageType), 1);

    const std::string invite = fmt::format("event/checkinvite?invite={}", host.general().id);
    // A player cannot accept an invite of their own, and another player can accept it once.
    EXPECT_EQ(host.refusal(invite), "Err_invite");
    EXPECT_EQ(caller.refusal(invite), "");
    EXPECT_EQ(caller.refusal(invite), "Err_invite");
    EXPECT_EQ(stored(host).mail.front().messageType, MailType::InviteReward);
}

} // namespace
} // namespace torvane::server
