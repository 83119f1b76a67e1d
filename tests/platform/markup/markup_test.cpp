// The markup layer on small documents: JSON records flattened by path, XML read token by token, and
// zip archives read from memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/markup/json_records.h"
#include "platform/markup/xml_stream.h"
#include "platform/markup/zip_archive.h"

namespace quillery::markup {
namespace {

// Joins a record's values in their stored order, so one string comparison checks names, values,
// order and count together.
std::string shown(const JsonRecord& r) {
    std::string out;
    for (const JsonValue& v : r) out += v.name + "=" + v.value + ";";
    return out;
}

TEST(JsonRecords, FlattensEachRecordByPath) {
    struct Case {
        const char* json;
        std::vector<std::string> records;  // shown()
        int errorAt = -1;                  // the byte where reading stops; -1 for none
    };
    // A null is dropped, and so is the bare 7, which is no record. Items of an array repeat the
    // array's name. Records keyed by number come in numeric order, 9 before 10, and numeric keys
    // leave no trace in a path. In the broken text the brace standing where a value is due is byte
    // 16, counted from 0, and the expected offset is one past it.
    const Case cases[] = {
        {R"([{"a": "x", "n": 5, "t": true, "z": null}, 7, {"b": ["p", "q"]}])",
         {"a=x;n=5;t=true;", "b=p;b=q;"}},
        {R"({"10": {"title": "B"}, "9": {"title": "A"}})", {"title=A;", "title=B;"}},
        {R"({"1": {"isbn": {"0": "x", "2": "y"}, "authors": [{"lf": "P, T", "role": "Author"}]}})",
         {"authors.lf=P, T;authors.role=Author;isbn=x;isbn=y;"}},
        {R"({"1": {"title": }})", {}, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<JsonRecord> records;
        const std::optional<JsonProblem> problem = readJsonRecords(c.json, records);
        if (c.errorAt >= 0) {
            ASSERT_TRUE(problem);
            EXPECT_EQ(problem->offset, c.errorAt);
            EXPECT_NE(problem->what, "");
            continue;
        }
        // The message is evaluated only when the check fails, so the problem is read only when
        // there is one.
        EXPECT_FALSE(problem) << problem->what;
        std::vector<std::string> got;
        for (const JsonRecord& r : records) got.push_back(shown(r));
        EXPECT_EQ(got, c.records);
    }
}

TEST(XmlStream, ReadsElementsAttributesAndTextAndSaysWhereItBroke) {
    const std::string text =
        "<?xml version=\"1.0\"?>\n<t:root xmlns:t=\"urn:x\" k=\"v &amp; "
        "w\"><a>caf&#233;</a><b><c>1</c><c>2</c></b>"
        "<d/></t:root>";
    EXPECT_EQ(xmlRootName(text), "root");
    XmlStream xml(text);
    // The XML declaration gives no token of its own; the root element comes first.
    ASSERT_EQ(xml.next(), XmlStream::Token::StartElement);
    EXPECT_EQ(xml.attribute("k"), "v & w");
    EXPECT_EQ(xml.attribute("none"), "");
    ASSERT_TRUE(xml.nextChild());
    EXPECT_EQ(xml.name(), "a");
    // Reading the text also consumes the element up to its end, which is why the next call to
    // nextChild finds its sibling.
    EXPECT_EQ(xml.elementText(), "café");
    ASSERT_TRUE(xml.nextChild());
    EXPECT_EQ(xml.name(), "b");
    // The text of nested elements is joined, "1" and "2" giving "12".
    EXPECT_EQ(xml.elementText(), "12");
    ASSERT_TRUE(xml.nextChild());
    xml.skipElement();
    EXPECT_FALSE(xml.nextChild());
    EXPECT_FALSE(xml.failed());

    XmlStream broken("<a>\n<b>\n</a>");
    // A broken document ends in the End token as a complete one does, so only failed() tells them
    // apart. Here the wrong closing tag stands on the third line.
    while (broken.next() != XmlStream::Token::End) {
    }
    EXPECT_TRUE(broken.failed());
    EXPECT_TRUE(broken.error().starts_with("line 3: ")) << broken.error();
    EXPECT_EQ(xmlRootName("not xml"), "");
    // A line break inside the encoded text is skipped.
    EXPECT_EQ(decodeBase64("aGVs\nbG8="), "hello");
}

TEST(ZipArchive, ListsMembersAndReadsTheWantedOnes) {
    // An archive of two stored members, "a.txt" ("hi") and "b/c.txt" (empty), made by hand: each
    // member's local header and data, then the central directory and its end record.
    auto le16 = [](std::string& s, unsigned v) { s += char(v & 0xFF), s += char(v >> 8); };
    // The low half goes first, so 0x04034B50 is written as the bytes 50 4B 03 04.
    auto le32 = [&](std::string& s, unsigned v) { le16(s, v & 0xFFFF), le16(s, v >> 16); };
    struct Member {
        std::string name, data;
        unsigned crc;
    };
    const Member members[] = {{"a.txt", "hi", 0xD8932AACu}, {"b/c.txt", "", 0}};
    std::string zip, central;
    for (const Member& m : members) {
        // Taken before the header is added, because the central directory must point at its start.
        // The first member fills 30 bytes of header, 5 of name and 2 of data, so the second starts
        // at 37.
        const auto offset = unsigned(zip.size());
        le32(zip, 0x04034B50), le16(zip, 10), le16(zip, 0), le16(zip, 0), le16(zip, 0), le16(zip, 0);
        le32(zip, m.crc), le32(zip, unsigned(m.data.size())), le32(zip, unsigned(m.data.size()));
        le16(zip, unsigned(m.name.size())), le16(zip, 0);
        zip += m.name + m.data;
        le32(central, 0x02014B50), le16(central, 20), le16(central, 10), le16(central, 0), le16(central, 0);
        le16(central, 0), le16(central, 0), le32(central, m.crc), le32(central, unsigned(m.data.size()));
        le32(central, unsigned(m.data.size())), le16(central, unsigned(m.name.size())), le16(central, 0);
        le16(central, 0), le16(central, 0), le16(central, 0), le32(central, 0), le32(central, offset);
        central += m.name;
    }
    // The end record needs this position and the directory's size: 37 + 30 + 7 = 74 here, and 2 ×
    // 46 + 5 + 7 = 104 bytes.
    const auto centralAt = unsigned(zip.size());
    zip += central;
    le32(zip, 0x06054B50), le16(zip, 0), le16(zip, 0), le16(zip, 2), le16(zip, 2);
    le32(zip, unsigned(central.size())), le32(zip, centralAt), le16(zip, 0);

    EXPECT_TRUE(looksLikeZip(zip));
    std::vector<ZipMember> out;
    ASSERT_TRUE(readZip(
        zip, [](const std::string& n) { return n == "a.txt"; }, out));
    // The filter decides whose bytes are read, not who is listed: the unwanted member appears too.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].name, "a.txt");
    EXPECT_EQ(out[0].bytes, "hi");
    EXPECT_EQ(out[1].name, "b/c.txt");
    // Thirty bytes hold just the first local header, with no end record. The failed read must also
    // clear what the earlier one left in the list.
    EXPECT_FALSE(readZip(
        zip.substr(0, 30), [](const std::string&) { return true; }, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(looksLikeZip("PK"));
}

}  // namespace
}  // namespace quillery::markup
