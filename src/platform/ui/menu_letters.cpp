// Choosing the underlined letters of a menu.
#include "platform/ui/menu_letters.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace quillery::ui {

namespace {

struct Letter {
    qsizetype at;  // where it stands in the text as Qt reads it
    QChar ch;
};

// The characters shown before the key legend, each with where it stands; `marked` the one an "&"
// marks, if any.
std::vector<Letter> shownLetters(const QString& text, std::optional<QChar>* marked = nullptr) {
    std::vector<Letter> out;
    for (qsizetype i = 0; i < text.size() && text[i] != QLatin1Char('\t'); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] != QLatin1Char('&') && marked) *marked = text[i].toLower();
        }
        out.push_back({i, text[i]});
    }
    return out;
}

// The words of a shown text, in small letters, each with where its first letter stands.
std::vector<std::pair<QString, Letter>> wordsOf(const std::vector<Letter>& letters) {
    std::vector<std::pair<QString, Letter>> words;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (!letters[i].ch.isLetterOrNumber() || (i > 0 && letters[i - 1].ch.isLetterOrNumber())) continue;
        QString word;
        for (size_t j = i; j < letters.size() && letters[j].ch.isLetterOrNumber(); ++j)
            word += letters[j].ch.toLower();
        words.push_back({word, letters[i]});
    }
    return words;
}

// The letters of item `i` it could be given, best first: by how many other items share its word
// (fewest first), the first letter of a word before its others, then as they come; digits after
// every letter. Each letter once, where it first stands.
std::vector<Letter> preferredLetters(const QString& text, const std::vector<QSet<QString>>& wordSets,
                                     size_t i) {
    struct Candidate {
        bool digit;
        qsizetype shared;
        bool inside;
        Letter letter;
    };
    std::vector<Candidate> candidates;
    const std::vector<Letter> letters = shownLetters(text);
    for (const auto& [word, start] : wordsOf(letters)) {
        qsizetype shared = 0;
        for (size_t j = 0; j < wordSets.size(); ++j) shared += j != i && wordSets[j].contains(word);
        const qsizetype at = start.at;
        auto first =
            std::find_if(letters.begin(), letters.end(), [at](const Letter& l) { return l.at == at; });
        for (auto l = first; l != letters.end() && l->ch.isLetterOrNumber(); ++l)
            candidates.push_back({l->ch.isDigit(), shared, l != first, *l});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.digit, a.shared, a.inside) < std::tie(b.digit, b.shared, b.inside);
    });
    std::vector<Letter> out;
    QSet<QChar> seen;
    for (const Candidate& c : candidates)
        if (!seen.contains(c.letter.ch.toLower())) {
            seen.insert(c.letter.ch.toLower());
            out.push_back(c.letter);
        }
    return out;
}

// Gives item `i` the best of its `choices` that no item holds; when every one is held, one that
// its holder can give up for another (an augmenting path). So every item that can have a letter
// gets one, and the others keep theirs where they can.
bool giveLetter(size_t i, const std::vector<std::vector<Letter>>& choices, QHash<QChar, size_t>& holder,
                std::vector<std::optional<Letter>>& given, QSet<QChar>& tried) {
    const auto take = [&](const Letter& l) {
        holder[l.ch.toLower()] = i;
        given[i] = l;
        return true;
    };
    for (const Letter& l : choices[i])
        if (!holder.contains(l.ch.toLower())) return take(l);
    for (const Letter& l : choices[i]) {
        const QChar key = l.ch.toLower();
        if (tried.contains(key)) continue;
        tried.insert(key);
        if (giveLetter(holder[key], choices, holder, given, tried)) return take(l);
    }
    return false;
}

}  // namespace

QStringList withMenuLetters(const QStringList& texts) {
    const size_t n = static_cast<size_t>(texts.size());
    QSet<QChar> marked;
    std::vector<bool> has(n, false);
    std::vector<QSet<QString>> wordSets(n);
    for (size_t i = 0; i < n; ++i) {
        std::optional<QChar> mark;
        for (const auto& [word, letter] : wordsOf(shownLetters(texts[qsizetype(i)], &mark)))
            wordSets[i].insert(word);
        if (mark) marked.insert(*mark);
        has[i] = mark.has_value();
    }
    std::vector<std::vector<Letter>> choices(n);
    for (size_t i = 0; i < n; ++i) {
        if (has[i]) continue;
        for (const Letter& l : preferredLetters(texts[qsizetype(i)], wordSets, i))
            if (!marked.contains(l.ch.toLower())) choices[i].push_back(l);
    }
    QHash<QChar, size_t> holder;
    std::vector<std::optional<Letter>> given(n);
    for (size_t i = 0; i < n; ++i) {
        QSet<QChar> tried;
        if (!has[i]) giveLetter(i, choices, holder, given, tried);
    }
    QStringList out = texts;
    for (size_t i = 0; i < n; ++i)
        if (given[i]) out[qsizetype(i)].insert(given[i]->at, QLatin1Char('&'));
    return out;
}

}  // namespace quillery::ui
