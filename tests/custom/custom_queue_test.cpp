// The value list of each of the sixteen fields the custom report offers.
#include "custom/custom_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/damaged_collection.h"
#include "support/collection_writer.h"
#include "support/temp_folder.h"

using namespace quillery;

TEST(CustomQueue, EachFieldListsItsOwnValuesOfLiveBooks) {
    const quillery::testing::TempFolder folder{"custom-queue"};
    const std::string path = folder.file("books.qly");
    std::vector<store::BookRecord> books;
    // Two books that give every field a value of its own, and a deleted one that gives others.
    auto book = [&](const std::string& v, int64_t cents, uint8_t deleted) {
        store::BookRecord& rec = books.emplace_back();
        rec.title = v + " title";
        rec.author = v + " author";
        rec.location = v + " location";
        rec.edition = v + " edition";
        rec.category = v + " category";
        rec.review = v + " review";
        rec.rating = v + " rating";
        rec.isbn = v + " isbn";
        rec.condition = v + " condition";
        rec.publisher = v + " publisher";
        rec.length = v + " length";
        ASSERT_TRUE(rec.value.setCents(cents));
        rec.copyDate = v + " copydate";
        rec.printDate = v + " printdate";
        rec.custom1 = v + " custom1";
        rec.custom2 = v + " custom2";
        rec.deleted = deleted;
        store::buildKeys(rec);
    };
    book("b", 1250, 0);
    book("a", 300, 0);
    book("gone", 999, 1);
    quillery::testing::writeCollection(path, books);

    const char* suffix[] = {"title",    "author",    "location",  "edition",   "category", "review",
                            "rating",   "isbn",      "condition", "publisher", "length",   "",
                            "copydate", "printdate", "custom1",   "custom2"};
    const auto& fields = custom::kCustomFields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::vector<std::string> got = custom::buildCustomQueue(path, &fields[i]).values;
        if (fields[i].caption == 8)  // the value, as plain decimal text
            EXPECT_EQ(got, (std::vector<std::string>{"12.5", "3"}));
        else
            EXPECT_EQ(
                got, (std::vector<std::string>{std::string("a ") + suffix[i], std::string("b ") + suffix[i]}))
                << fields[i].column;
    }
    EXPECT_TRUE(custom::buildCustomQueue(path, nullptr).values.empty());
    EXPECT_FALSE(custom::buildCustomQueue(path + ".missing", &fields[0]).whole);
}

TEST(CustomQueue, ADamagedPageGivesNoListRatherThanAShortOne) {
    const quillery::testing::TempFolder folder{"custom-queue"};
    const std::string path = folder.file("damaged.qly");
    quillery::testing::writeDamagedCollection(path);
    const custom::CustomQueue queue = custom::buildCustomQueue(path, &custom::kCustomFields[0]);
    EXPECT_FALSE(queue.whole);
    EXPECT_TRUE(queue.values.empty());
    EXPECT_NE(queue.errorText.find("(11)"), std::string::npos) << queue.errorText;
}
