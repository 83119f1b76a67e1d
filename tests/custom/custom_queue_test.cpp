// The value list of each of the sixteen fields the custom report offers.
#include "custom/custom_queue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/records/keyed_file.h"
#include "store/damaged_collection.h"
#include "store/header_record.h"

using namespace quillery;

TEST(CustomQueue, EachFieldListsItsOwnValuesOfLiveBooks) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("qly-custom-queue-" + std::to_string(::getpid()) + ".qly"))
            .string();
    store::BookRecord rec;
    records::KeyedFile file(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    file.setName(path);
    ASSERT_EQ(file.create(), 0);
    ASSERT_EQ(file.open(), 0);
    store::makeHeaderRecord(rec);
    ASSERT_EQ(file.add(), 0);
    // Two books that give every field a value of its own, and a deleted one that gives others.
    auto book = [&](const std::string& v, int64_t cents, uint8_t deleted) {
        rec.clear();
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
        ASSERT_EQ(file.add(), 0);
    };
    book("b", 1250, 0);
    book("a", 300, 0);
    book("gone", 999, 1);
    ASSERT_EQ(file.close(), 0);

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
    std::filesystem::remove(path);
}

TEST(CustomQueue, ADamagedPageGivesNoListRatherThanAShortOne) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("qly-custom-queue-damaged-" + std::to_string(::getpid()) + ".qly"))
                                 .string();
    quillery::testing::writeDamagedCollection(path);
    const custom::CustomQueue queue = custom::buildCustomQueue(path, &custom::kCustomFields[0]);
    EXPECT_FALSE(queue.whole);
    EXPECT_TRUE(queue.values.empty());
    EXPECT_NE(queue.errorText.find("(11)"), std::string::npos) << queue.errorText;
    std::filesystem::remove(path);
}
