// JSON records through QJsonDocument.
#include "platform/markup/json_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <utility>

namespace quillery::markup {

namespace {

// Turns parsed JSON into flat lists of names and values. readJsonRecords() parses the text and
// hands each top-level member to addRecord(), which starts flatten() with an empty name. flatten()
// calls itself down through arrays and objects, carrying the path so far, and appends one value to
// the shared record at each string, number or boolean. Nothing reaches the output when parsing
// fails.
void flatten(const QJsonValue& value, const std::string& name, JsonRecord& record) {
    switch (value.type()) {
        case QJsonValue::Array:
            for (const QJsonValue& item : value.toArray()) flatten(item, name, record);
            return;
        case QJsonValue::Object: {
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                bool number = false;
                (void)it.key().toLongLong(&number);
                const std::string key = it.key().toStdString();
                // At the top of a record the key is taken even if it is a number; deeper down a
                // number adds nothing to the path. So {"authors": {"0": {"lf": "Poe"}}} goes
                // "authors", "authors", "authors.lf".
                flatten(it.value(), name.empty() ? key : number ? name : name + "." + key, record);
            }
            return;
        }
        case QJsonValue::String:
            record.push_back({name, value.toString().toStdString()});
            return;
        case QJsonValue::Double:
            // Fifteen significant digits hide binary rounding: 0.1 gives "0.1", not
            // "0.10000000000000001".
            record.push_back({name, QString::number(value.toDouble(), 'g', 15).toStdString()});
            return;
        case QJsonValue::Bool:
            record.push_back({name, value.toBool() ? "true" : "false"});
            return;
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            return;
    }
}

void addRecord(const QJsonValue& v, std::vector<JsonRecord>& out) {
    if (!v.isObject()) return;
    JsonRecord record;
    flatten(v, {}, record);
    // An object that is empty or holds only nulls adds no record.
    if (!record.empty()) out.push_back(std::move(record));
}

}  // namespace

std::optional<JsonProblem> readJsonRecords(std::string_view text, std::vector<JsonRecord>& out) {
    QJsonParseError error;
    // The bytes are not copied, so `text` has to stay in place until parsing is done.
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), qsizetype(text.size())), &error);
    if (doc.isNull()) return JsonProblem{error.offset, error.errorString().toStdString()};
    if (doc.isArray()) {
        for (const QJsonValue& v : doc.array()) addRecord(v, out);
        return std::nullopt;
    }
    const QJsonObject object = doc.object();
    std::vector<std::pair<qlonglong, QString>> ids;
    for (const QString& key : object.keys()) ids.emplace_back(key.toLongLong(), key);
    // Sorted as text, "10" would come before "9". Names that are not numbers read as 0, and the
    // stable sort keeps such ties in the order of keys().
    std::stable_sort(ids.begin(), ids.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, key] : ids) addRecord(object.value(key), out);
    return std::nullopt;
}

}  // namespace quillery::markup
