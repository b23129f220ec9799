/*
 * Tests the store layer with its payment bookkeeping, and then the reviews, analytics and game
 * network services. Most store tests build a Shop, whose buy() drives one purchase: InAppPurchases
 * asks AnsweringStore, which answers at once, and the payment then passes a verifier or a receipt
 * check before the game hears of it. The outcome is read from three places: the strings in heard,
 * the shared call log, and the payments that are still kept. Tests of saved state share one
 * temporary directory between several objects, each standing for a new start of the game. Receipt
 * tests serve HTTP from a second thread, which must be stopped before it can be joined.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <map>
#include <thread>

#include "base/Digest.h"
#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Native.h"
#include "protocol/Purchase.h"
#include "services/EarlierPayments.h"
#include "services/GameAnalytics.h"
#include "services/GameCenter.h"
#include "services/InAppPurchases.h"
#include "services/LocalStore.h"
#include "services/Reviews.h"
#include "services/Services.h"
#include "services/UnfinishedPayments.h"

namespace torvane {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A store that answers each purchase at once with the transaction it is given.
class AnsweringStore final : public Store {
public:
    AnsweringStore(CallLog& calls, const Transaction& answer) : calls_(calls), answer_(answer) {}

    void init(TransactionListener listener) override { listener_ = std::move(listener); }
    // The listener runs inside this call, before purchase() returns, so init() must have set it
    // first. The product is ignored: what comes back is the prepared answer, with only the order
    // filled in from the caller.
    void purchase(const catalog::Product&, const std::string& order) override {
        Transaction transaction = answer_;
        transaction.order = order;
        listener_(transaction);
    }
    // The state goes into the log as the argument, so tests that only ask whether a payment was
    // finished search for the "store.finish" part.
    void finishTransaction(const Transaction& transaction) override {
        calls_.record("store.finish", {transaction.state});
    }
    void consume(const std::string& productId) override { calls_.record("store.consume", {productId}); }

private:
    CallLog& calls_;
    // A reference and not a copy: a test that changes Shop::answer between two purchases thereby
    // changes what the store answers next.
    const Transaction& answer_;
    TransactionListener listener_;
};

/// Asks the game's stand-in verifier, unless it is told to be out of reach.
class ReachableVerifier final : public PurchaseVerifier {
public:
    explicit ReachableVerifier(PurchaseVerifier& verifier) : verifier_(verifier) {}

    // A test may clear this at any time before a purchase; it is read anew at each check.
    bool isReachable = true;

    // Passed on even when isReachable is false, so that only the check itself fails to get an
    // answer.
    void login(std::function<void(const std::optional<std::string>&)> listener) override {
        verifier_.login(std::move(listener));
    }
    void checkPurchase(std::function<void(std::optional<bool>)> listener, const std::string& ticket,
                       const Transaction& transaction, int hundredths) override {
        if (isReachable) {
            verifier_.checkPurchase(std::move(listener), ticket, transaction, hundredths);
        } else {
            // An empty optional is the third outcome beside true and false: no verdict was
            // reached, so the payment may be neither credited nor refused.
            listener(std::nullopt);
        }
    }

private:
    PurchaseVerifier& verifier_;
};

/// The store layer over a store that answers each purchase with `answer`. The game finishes each confirmed one.
struct Shop {
    explicit Shop(Settings given) : settings(std::move(given)) {}

    // Buys the product at this index of products and returns once no HTTP request is pending. An
    // index out of range throws.
    void buy(size_t product) {
        iap.purchase(products.at(product), "order", [this](const Transaction& transaction) {
            // Noted before finish(), so heard shows "listener" only for a payment that was handed
            // to the caller of purchase(). Restored payments and those already owned do not come
            // this way.
            heard.emplace_back("listener");
            iap.finish(transaction);
        });
        // The body runs at least once, so a purchase without any request still gets 100 ms of
        // engine time. With a request under way, the loop steps on until the answer has been
        // handled, and yields so that the serving thread gets its turn.
        do {
            engine.stepFor(100);
            std::this_thread::yield();
        } while (engine.http().pending() > 0);
    }

    // The members below are built in this order and destroyed in reverse. Each uses ones above it:
    // the engine needs the directory, the services need the engine and settings, and iap needs
    // nearly all of them, so it comes last.
    Settings settings;
    TemporaryDirectory directory;
    Engine engine{{.documentsDirectory = directory.path()}};
    Services services{engine, settings};
    // By default a signed, successful payment. Tests overwrite single fields, or the whole value,
    // before the next buy().
    Transaction answer{.state = "purchased", .receipt = "<4869zz 21>", .identifier = "t1", .signature = "signed"};
    AnsweringStore store{services.calls, answer};
    LocalVerifier localVerifier{services.standIns};
    ReachableVerifier verifier{localVerifier};
    LocalReceiptService receiptService{services.standIns};
    // Tests choose by index: 0 is gems, 1 is box, 2 is ads. Only gems has a price, which returns
    // as 99 in "verifier.check(99)" and as "0.99" in the log of a restore.
    std::vector<catalog::Product> products{
        {.id = "gems", .price = 0.99, .name = "Gems", .hundredths = 99, .priceText = "$0.99"},
        {.id = "box", .name = "gift"},
        {.id = "ads", .name = "removeads"}};
    // Keeps the order of the calls: a confirmed purchase of gems gives "purchase gems" first and
    // "listener" after it.
    std::vector<std::string> heard;
    // The lambda after the payments hands each key back unchanged, which is why a test can expect
    // an alert to read "invalid_purchase".
    InAppPurchases iap{{engine, settings, services.re, services.flurry, verifier, receiptService, services.payments,
                        [](std::string_view key) { return std::string(key); }},
                       &store,
                       products,
                       {.onPurchase = [this](const std::string& id) { heard.push_back("purchase " + id); },
                        .onRestore = [this](const std::string& id) { heard.push_back("restore " + id); }}};
};

TEST(UnfinishedPayments, OneSpoiledEntryCostsNoOtherPayment) {
    const std::string payment = R"({"identifier": "t1", "state": "purchased", "order": "{}"})";
    // Each pair holds the text of a file and the identifiers that must survive it. A number, a
    // null or an entry with a field of the wrong type is dropped alone; text that is no list at
    // all gives an empty book.
    const std::vector<std::pair<std::string, std::vector<std::string>>> files{
        {"[" + payment + ", 1]", {"t1"}},
        {"[null, " + payment + R"(, {"identifier": []}])", {"t1"}},
        {"[" + payment + "]", {"t1"}},
        {"[1, 2]", {}},
        {"{}", {}},
        {"[", {}},
        {"", {}},
    };
    for (const auto& [text, kept] : files) {
        SCOPED_TRACE(text);
        const TemporaryDirectory directory;
        const std::filesystem::path file = directory.path() / "payments.json";
        writeFile(file, text);
        UnfinishedPayments payments(file);
        std::vector<std::string> read;
        std::ranges::transform(payments.items(), std::back_inserter(read), &Transaction::identifier);
        EXPECT_EQ(read, kept);

        // Keeping a payment after a bad read must still work, and must write the survivors along
        // with it. A second object reads the file back, so the check covers what was saved and not
        // just what is in memory. For "[1, 2]" the file then holds t2 alone.
        payments.keep({.state = "purchased", .identifier = "t2"});
        std::vector<std::string> saved;
        std::ranges::transform(UnfinishedPayments(file).items(), std::back_inserter(saved), &Transaction::identifier);
        read.emplace_back("t2");
        EXPECT_EQ(saved, read);
    }
}

TEST(SavedList, AFileThatCannotBeReadWholeIsSetAsideAndWhatCanStillBeReadIsKept) {
    // The escaped quote, comma and bracket inside the second string of the first case rule out
    // cutting the text at commas. An entry broken off in the middle is dropped whole: "c in the
    // second case, and the object with its inner "b" in the third. Complete entries of the wrong
    // type are passed over, and text after the closing bracket is ignored.
    const std::vector<std::pair<std::string, std::vector<std::string>>> files{
        {R"(["a", "b\",]", "c")", {"a", "b\",]", "c"}},
        {R"(["a", "b", "c)", {"a", "b"}},
        {R"(["a", {"x": ["b", )", {"a"}},
        {R"(["a", [1, 2], "b"])", {"a", "b"}},
        {R"(["a", 12)", {"a"}},
        {R"(["a"] ["b"])", {"a"}},
        {R"({"a": ["b"]})", {}},
        {"", {}},
    };
    for (const auto& [text, kept] : files) {
        SCOPED_TRACE(text);
        const TemporaryDirectory directory;
        const std::filesystem::path file = directory.path() / "list.json";
        // Each round spoils the same file again, as if two starts had each met a damaged one. The
        // first round leaves the copy unreadable1, the second unreadable2.
        for (int start = 1; start <= 2; ++start) {
            writeFile(file, text);
            EXPECT_EQ(SavedList<std::string>(file).items(), kept);
            // The first reading has already replaced the file with a whole one, so this one sets
            // nothing aside. If it did, unreadable3 would exist below.
            EXPECT_EQ(SavedList<std::string>(file).items(), kept) << "the file holds what could be read";
        }
        EXPECT_EQ(readFile(directory.path() / "list.json.unreadable1"), text);
        EXPECT_EQ(readFile(directory.path() / "list.json.unreadable2"), text) << "the first is not written over";
        EXPECT_FALSE(std::filesystem::exists(directory.path() / "list.json.unreadable3"));
    }
    const TemporaryDirectory directory;
    writeFile(directory.path() / "list.json", R"(["a"])");
    SavedList<std::string>(directory.path() / "list.json").add("b");
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "list.json.unreadable1")) << "a whole file stays in place";
}

TEST(UnfinishedPayments, NoteAnAnnouncedPurchaseInAFieldThatAnEarlierVersionKeeps) {
    const TemporaryDirectory directory;
    const std::filesystem::path file = directory.path() / "unfinishedPayments.json";
    // A new object for each step forces the payment and its mark through the file.
    UnfinishedPayments(file).keep({.state = "purchased", .identifier = "t1"});
    UnfinishedPayments(file).announce("t1");
    // The earlier version reads its transactions, and writes back whatever else an entry holds.
    SavedList<Transaction> earlier(file);
    ASSERT_EQ(earlier.items().size(), 1U);
    // Adding writes the whole list again, including the entry of t1. Its mark must come through
    // although this list is read as plain transactions.
    earlier.add({.state = "purchased", .identifier = "t2"});
    const UnfinishedPayments book(file);
    EXPECT_TRUE(book.isAnnounced("t1"));
    EXPECT_FALSE(book.isAnnounced("t2"));
}

TEST(UnfinishedPayments, TakeOverWhatTheFilesOfAnEarlierVersionStillHold) {
    const TemporaryDirectory directory;
    // Doubled braces are how fmt prints a single one, so this yields {"id": 5, ...}.
    const auto order = [](int id, const char* product) {
        return fmt::format(R"({{"id": {}, "playerId": 7, "groupId": 2, "productId": "{}"}})", id, product);
    };
    // The first order names its transaction and becomes a payment, with "note" taken over as the
    // signature. The second has no transaction and is left out.
    writeFile(directory.path() / "paidOrders.json",
              R"([{"id": 3, "playerId": 7, "groupId": 2, "productId": "gems", "receipt": "<ab>", "transactionId": "t1",
                   "note": "signed"}, {"id": 4, "productId": "gems"}])");
    writeFile(directory.path() / "preparedOrders.json", "[" + order(5, "box") + ", " + order(6, "box") + "]");
    // Each entry is a string that itself holds JSON, hence the escaped quotes. No order is named
    // in it; that has to be found through the product.
    writeFile(
        directory.path() / "latePayments.json",
        R"(["{\"transaction\": {\"state\": \"purchased\", \"productIdentifier\": \"box\", \"identifier\": \"t2\"}}",
                  "{\"transaction\": {\"state\": \"purchased\", \"productIdentifier\": \"ads\", \"identifier\": \"t3\"}}"])");
    // The second round finds the old files gone and the book already filled. It must end with the
    // same three payments, neither doubled nor lost.
    for (int start = 0; start < 2; ++start) {
        UnfinishedPayments book(directory.path() / "unfinishedPayments.json");
        takeOverEarlierPayments(book, directory.path());
        ASSERT_EQ(book.items().size(), 3U) << "an order without its payment is none";
        const Transaction& paid = book.items().at(0);
        EXPECT_EQ(paid.identifier, "t1");
        EXPECT_EQ(paid.receipt, "<ab>");
        EXPECT_EQ(paid.signature, "signed");
        EXPECT_EQ(protocol::fromText<protocol::PurchaseOrder>(paid.order).id, 3);
        const Transaction& late = book.items().at(1);
        EXPECT_EQ(late.identifier, "t2");
        // Two orders for box were prepared, 5 and 6, and the later one is matched first.
        EXPECT_EQ(protocol::fromText<protocol::PurchaseOrder>(late.order).id, 6) << "the newest order of its product";
        EXPECT_EQ(book.items().at(2).identifier, "t3") << "kept, though its order is gone";
        EXPECT_THAT(book.items().at(2).order, IsEmpty());
        for (const char* file : {"paidOrders.json", "preparedOrders.json", "latePayments.json"}) {
            EXPECT_FALSE(std::filesystem::exists(directory.path() / file)) << file;
        }
    }
}

TEST(UnfinishedPayments, TakesOverEachLatePaymentWithAnOrderOfItsOwn) {
    const TemporaryDirectory directory;
    // t1 appears here with order 9 and again among the late payments. The paid order wins, so the
    // late copy must not use up a prepared order.
    writeFile(directory.path() / "paidOrders.json",
              R"([{"id": 9, "playerId": 7, "groupId": 2, "productId": "box", "transactionId": "t1"}])");
    writeFile(directory.path() / "preparedOrders.json",
              R"([{"id": 5, "playerId": 7, "groupId": 2, "productId": "box"},
                  {"id": 6, "playerId": 7, "groupId": 2, "productId": "box"}])");
    const auto late = [](const char* identifier) {
        return fmt::format(
            R"("{{\"transaction\": {{\"state\": \"purchased\", \"productIdentifier\": \"box\", \"identifier\": \"{}\"}}}}")",
            identifier);
    };
    // Traced in order: t1 is already known and is passed over, the first t2 takes the newest order
    // 6, the repeated t2 takes nothing, and t4 gets the remaining order 5.
    writeFile(directory.path() / "latePayments.json",
              fmt::format("[{}, {}, {}, {}]", late("t1"), late("t2"), late("t2"), late("t4")));
    UnfinishedPayments book(directory.path() / "unfinishedPayments.json");
    takeOverEarlierPayments(book, directory.path());
    std::map<std::string, protocol::Id> orders;
    for (const Transaction& payment : book.items()) {
        // A payment without an order id would show as 0 here and fail the comparison.
        orders[payment.identifier] = protocol::fromText<protocol::PurchaseOrder>(payment.order).id.value_or(0);
    }
    const std::map<std::string, protocol::Id> expected{{"t1", 9}, {"t2", 6}, {"t4", 5}};
    EXPECT_EQ(orders, expected) << "the server credits an order once: a second payment on it would be refused";
}

TEST(StoreLayer, GoogleConsumesAllButLastingProducts) {
    Shop shop({});
    // A plain purchase of box is credited and finished but not consumed, since it is a lasting
    // product.
    shop.buy(1);
    EXPECT_THAT(shop.services.calls.entries(), Not(Contains(HasSubstr("consume"))));
    // From here on the store reports that the product is already owned. For gems this leads to
    // consuming it, and heard gains nothing; for ads it raises an alert, and its first button
    // credits the product without calling the listener.
    shop.answer = {.state = "failed", .errorType = Transaction::alreadyOwned};
    shop.buy(0);
    EXPECT_THAT(shop.services.calls.entries(), Contains("store.consume(gems)"));
    shop.buy(2);
    shop.engine.native().chooseAlertButton(0);
    EXPECT_THAT(shop.heard, ElementsAre("purchase box", "listener", "purchase ads"));
}

TEST(StoreLayer, VerificationStandsBetweenThePaymentAndTheGame) {
    Shop shop({.services = {.verifiesPurchases = true}});
    shop.buy(0);
    EXPECT_THAT(shop.services.calls.entries(), Contains("verifier.check(99)"));
    // The same payment without its signature is turned down. As heard covers both purchases, a
    // single "purchase gems" shows that the second one credited nothing.
    shop.answer.signature.clear();
    shop.buy(0);
    EXPECT_THAT(shop.heard, ElementsAre("purchase gems", "listener"));
    // Must hold before the alert is dereferenced in the next two checks.
    ASSERT_TRUE(shop.engine.native().alert());
    EXPECT_EQ(shop.engine.native().alert()->message, "invalid_purchase");
    EXPECT_THAT(shop.engine.native().alert()->buttons, ElementsAre("OK"));
}

TEST(StoreLayer, AVerifierOutOfReachLeavesThePaymentKeptAndUnfinishedAndSaysNothing) {
    // The analytics key is set so that events can be logged at all; without it, the missing
    // "buy_verified" at the end would prove nothing.
    Shop shop({.services = {.flurry = {.androidAppId = "key"}, .verifiesPurchases = true}});
    shop.verifier.isReachable = false;
    shop.buy(0);
    EXPECT_THAT(shop.heard, IsEmpty());
    EXPECT_THAT(shop.services.calls.entries(), Not(Contains(HasSubstr("store.finish"))));
    ASSERT_EQ(shop.services.payments.items().size(), 1U);
    EXPECT_EQ(shop.services.payments.items().front().identifier, "t1");
    EXPECT_FALSE(shop.engine.native().alert()) << "no verdict was given";
    EXPECT_THAT(shop.services.calls.entries(), Not(Contains(HasSubstr("buy_verified"))));
}

TEST(StoreLayer, ARestoreIsLoggedWithThePriceOfTheCurrentPurchase) {
    Shop shop({.services = {.flurry = {.androidAppId = "key"}}});
    shop.answer.state = "restored";
    shop.buy(0);
    EXPECT_THAT(shop.services.calls.entries(), Contains(R"(logEvent(restore_success, {"name":"0.99"}))"));
    // No "listener" follows: a restore is reported through onRestore alone, even when purchase()
    // set it off.
    EXPECT_THAT(shop.heard, ElementsAre("restore gems"));
}

TEST(ReceiptCheck, ActsOnTheStatusOfTheService) {
    // One conversation with the service: the state that the store reports, the bodies returned by
    // the production and the sandbox address, and what must come of them.
    struct Case {
        const char* state;
        const char* production;
        const char* sandbox;
        int requests;
        std::vector<std::string> heard;
        bool isFinished;
    };
    // Status 21007 from production sends the receipt on to the sandbox, whose answer then decides,
    // so two requests are made. A second 21007 ends the matter there instead of going round again,
    // and the payment stays kept. With 21002 and 21003 the payment is finished, yet the game hears
    // nothing.
    const Case cases[] = {
        {"purchased", R"({"status":0})", "", 1, {"purchase gems", "listener"}, true},
        {"restored", R"({"status":21007})", R"({"status":0})", 2, {"restore gems"}, true},
        {"purchased", R"({"status":21007})", R"({"status":21007})", 2, {}, false},
        // Only a receipt found not genuine is let go; any other status judges nothing of it.
        {"purchased", R"({"status":21000})", "", 1, {}, false},
        {"purchased", R"({"status":21002})", "", 1, {}, true},
        {"purchased", R"({"status":21003})", "", 1, {}, true},
        {"purchased", R"({"status":21004})", "", 1, {}, false},
        {"purchased", R"({"status":21005})", "", 1, {}, false},
        {"purchased", R"({"status":21006})", "", 1, {}, false},
        {"purchased", "Bad gateway", "", 1, {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.production) + test.sandbox);
        httplib::Server peer;
        // Counted on a thread of the server and read on the thread of the test, hence atomic.
        std::atomic<int> requests = 0;
        // The part in brackets matches "live" or "sandbox" and picks the answer below, so one
        // server plays both services.
        peer.Post("/(.*)/verifyReceipt", [&](const httplib::Request& request, httplib::Response& response) {
            EXPECT_EQ(request.body, R"({"receipt-data":"SGkh"})");
            ++requests;
            // Closes the connection after each answer, so that no idle one is left open when the
            // server is told to stop.
            response.set_header("Connection", "close");
            response.set_content(request.matches[1] == "sandbox" ? test.sandbox : test.production, "text/plain");
        });
        // The system picks a free port. Binding comes before the thread starts because the address
        // is needed for the settings of the shop.
        const std::string host = "http://127.0.0.1:" + std::to_string(peer.bind_to_any_port("127.0.0.1"));
        // Its destructor joins the thread, which ends only after peer.stop(). Without that call
        // the end of this scope would wait forever.
        const std::jthread serving([&peer] { peer.listen_after_bind(); });
        {
            // The inner block destroys the shop, and with it the engine, while the server is still
            // running.
            Shop shop({.receiptCheck = {.production = host + "/live/verifyReceipt",
                                        .sandbox = host + "/sandbox/verifyReceipt"},
                       .device = {.targetAppStore = "apple"}});
            shop.answer.state = test.state;
            // Capturing surrounds the purchase alone and ends with GetCapturedStderr().
            testing::internal::CaptureStderr();
            shop.buy(0);
            const std::string logged = testing::internal::GetCapturedStderr();
            // Shows that the check did write to the log, which gives the two searches for the
            // receipt their meaning. They cover both of its forms: as sent to the service and as
            // delivered by the store.
            EXPECT_THAT(logged, HasSubstr("Receipt check"));
            EXPECT_THAT(logged, Not(HasSubstr("SGkh"))) << "a receipt is never logged";
            EXPECT_THAT(logged, Not(HasSubstr("4869")));
            EXPECT_EQ(requests, test.requests);
            EXPECT_EQ(shop.heard, test.heard);
            // The bool converts to a count: exactly one finish when true, none when false.
            EXPECT_THAT(shop.services.calls.entries(), Contains(HasSubstr("store.finish")).Times(test.isFinished));
            EXPECT_EQ(shop.services.payments.isKept("t1"), !test.isFinished) << "to be checked at the next start";
            EXPECT_FALSE(shop.engine.native().alert()) << "the player is told nothing";
        }
        peer.stop();
    }
}

TEST(ReceiptCheck, WithoutAnAddressTheStandInVouchesForThePracticeStoresReceiptsAlone) {
    // A receipt of the practice store is a fresh identifier in hex between angle brackets. The
    // other two cases, the usual receipt of the Shop and an empty one, lack that form and are
    // refused, but they too are finished with and not kept.
    const std::string practiceReceipt = "<" + toHex(requestUUID()) + ">";
    for (const auto& [receipt, heard] :
         {std::pair{practiceReceipt, std::vector<std::string>{"purchase gems", "listener"}},
          {"<4869zz 21>", {}},
          {"", {}}}) {
        SCOPED_TRACE(receipt);
        Shop shop({.device = {.targetAppStore = "apple"}});
        shop.answer.receipt = receipt;
        shop.buy(0);
        EXPECT_EQ(shop.heard, heard);
        EXPECT_THAT(shop.services.calls.entries(), Contains("receipt.check()"));
        EXPECT_FALSE(shop.services.payments.isKept("t1")) << "genuine and credited, or found not genuine";
    }
}

TEST(ReceiptCheck, ASandboxReceiptWithNoSandboxAddressBesideARealServiceIsKept) {
    httplib::Server peer;
    peer.Post("/verifyReceipt", [&](const httplib::Request&, httplib::Response& response) {
        response.set_header("Connection", "close");
        response.set_content(R"({"status":21007})", "application/json");
    });
    const std::string host = "http://127.0.0.1:" + std::to_string(peer.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&peer] { peer.listen_after_bind(); });
    {
        // Only the production address is given, so the 21007 has nowhere to be sent on. The
        // receipt is then left unjudged: the payment is neither credited nor dropped.
        Shop shop({.receiptCheck = {.production = host + "/verifyReceipt"}, .device = {.targetAppStore = "apple"}});
        shop.buy(0);
        EXPECT_THAT(shop.heard, IsEmpty());
        EXPECT_THAT(shop.services.calls.entries(), Not(Contains("receipt.check()"))) << "no stand-in judges it";
        EXPECT_TRUE(shop.services.payments.isKept("t1")) << "to be checked at the next start";
    }
    peer.stop();
}

/// A key and a certificate that vouches for itself alone, for a peer that no one trusts.
struct SelfSigned {
    // Fills in the certificate and signs it last, because the signature covers every field set
    // before it.
    SelfSigned() {
        constexpr long validSeconds = 3600;
        // Versions count from zero, so 2 stands for X.509 version 3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from now on for 3600 seconds, so the dates give no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), validSeconds);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same, and the signing key is the certificate's own: this is
        // what makes it self-signed.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSigned() {
        // The certificate holds its own reference to the key, so both have to be freed here.
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    // A copy would free the same key and certificate a second time.
    SelfSigned(const SelfSigned&) = delete;
    SelfSigned& operator=(const SelfSigned&) = delete;

    // Both are created before the body of the constructor runs, which relies on them.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
};

TEST(ReceiptCheck, TrustsNoPeerThatItCannotVerifyAndKeepsThePurchase) {
    // Declared before the server, so it outlives it.
    const SelfSigned identity;
    httplib::SSLServer peer(identity.certificate, identity.key);
    ASSERT_TRUE(peer.is_valid());
    std::atomic<int> requests = 0;
    peer.Post("/verifyReceipt", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.set_header("Connection", "close");
        // The peer would confirm any receipt. If its certificate were accepted, the purchase would
        // be credited and the checks below would fail.
        response.set_content(R"({"status":0})", "application/json");
    });
    const std::string host = "https://127.0.0.1:" + std::to_string(peer.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&peer] { peer.listen_after_bind(); });
    {
        Shop shop({.receiptCheck = {.production = host + "/verifyReceipt", .sandbox = host + "/verifyReceipt"},
                   .device = {.targetAppStore = "apple"}});
        shop.buy(0);
        // The connection is given up during the TLS handshake, so the handler never sees a
        // request, let alone the receipt.
        EXPECT_EQ(requests, 0);
        EXPECT_THAT(shop.heard, IsEmpty());
        EXPECT_THAT(shop.services.calls.entries(), Not(Contains(HasSubstr("store.finish"))));
        EXPECT_FALSE(shop.engine.native().alert());
    }
    peer.stop();
}

TEST(Reviews, AsksAtItsIntervalsUntilItIsAnswered) {
    const TemporaryDirectory directory;
    const RuntimeEnvironment re{Settings{}};
    std::vector<int> asked;
    // All runs share one directory, where the count of starts is kept. With a first run of 3 and
    // an interval of 5 the question is due at 3, 8 and 13. It is left open at 3, so it returns at
    // 8; the answer given there keeps it away at 13.
    for (int run = 1; run <= 13; ++run) {
        Engine engine({.documentsDirectory = directory.path()});
        Reviews reviews(engine, re, "", [](auto&&...) {});
        ASSERT_TRUE(reviews.init({.firstRun = 3, .runInterval = 5}));
        bool isComplete = false;
        reviews.run([&isComplete] { isComplete = true; });
        // While the question is on screen, run() has not yet called back. In a run without a
        // question it does so at once.
        if (!isComplete) {
            asked.push_back(run);
        }
        if (run == 8) {
            engine.native().chooseAlertButton(1);
            EXPECT_TRUE(isComplete);
        }
    }
    EXPECT_THAT(asked, ElementsAre(3, 8));
}

TEST(GameAnalytics, StartsItsPartOnlyOutsideTheSimulatorAndTheChinaBuilds) {
    struct Case {
        bool isSimulator, isChina, starts;
    };
    for (const Case& each : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        RuntimeEnvironment re{Settings{}};
        re.isSimulator = each.isSimulator;
        re.isChina = each.isChina;
        std::vector<std::string> actions;
        // The callback stands in for the platform's part and notes each action it is asked for.
        GameAnalytics(re, [&actions](std::string_view action) { actions.emplace_back(action); }).init();
        EXPECT_EQ(actions, each.starts ? std::vector<std::string>{"init"} : std::vector<std::string>{})
            << each.isSimulator << each.isChina;
    }
    EXPECT_NO_THROW(GameAnalytics(RuntimeEnvironment{Settings{}}).init()) << "a build without the part";
}

TEST(GameCenter, GoogleAsksOnceAndThenLogsInByItself) {
    struct Network final : GameNetwork {
        void init(std::string_view, Listener listener) override { listener(true); }
        // Kind and id are joined without a separator, so the ids in this test begin with a space
        // to keep the log readable.
        void request(const Request& request, Listener) override { calls.push_back(request.kind + request.id); }
        void show(std::string_view view) override { calls.emplace_back(view); }
        std::vector<std::string> calls;
    } network;
    const TemporaryDirectory directory;
    Engine engine({.documentsDirectory = directory.path()});
    Services services(engine, {});

    GameCenter first(engine, services.re, network, services.amazonCall);
    first.init(false, true);
    // The player has not yet answered the question about logging in, so this request is dropped.
    // It does not turn up after the login either.
    first.request("setHighScore", {.google = " early"}, 1);
    EXPECT_THAT(network.calls, IsEmpty());
    engine.native().chooseAlertButton(0);

    // A second object on the same engine plays the next start: the saved consent makes init() log
    // in without an alert.
    GameCenter second(engine, services.re, network, services.amazonCall);
    second.init(false, true);
    // Has an id for iOS only, so nothing is sent on Google. The unknown view below is likewise
    // ignored.
    second.request("setHighScore", {.ios = " apple"}, 1);
    second.request("unlockAchievement", {.google = " first"}, 1);
    second.show("unknown");
    second.show("achievements");
    EXPECT_THAT(network.calls, ElementsAre("login", "login", "unlockAchievement first", "achievements"));
}

} // namespace

} // namespace torvane
