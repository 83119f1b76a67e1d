// Reading a PDF back with poppler's tools: its text laid out, and its words with their boxes.
#pragma once

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace quillery::reporting {

inline std::string runCommand(const std::string& cmd) {
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    if (p) ::pclose(p);
    return out;
}

struct PdfWord {
    double xMin, yMin, xMax, yMax;  // points from the top left corner of the page
    std::string text;
    int page;  // 1-based
};

// Every word of the PDF at `path`, page by page.
inline std::vector<PdfWord> pdfWords(const std::string& path) {
    std::string xml = runCommand("pdftotext -bbox '" + path + "' -");
    std::vector<PdfWord> words;
    int page = 0;
    std::regex token(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), token); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m.str(0) == "<page ") {
            ++page;
            continue;
        }
        words.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5], page});
    }
    return words;
}

// The words of `page` (1-based) in reading order, as pdftotext -layout shows them.
inline std::string pdfLayoutText(const std::string& path, int first = 0, int last = 0) {
    std::string range;
    if (first) range = " -f " + std::to_string(first) + " -l " + std::to_string(last);
    return runCommand("pdftotext -layout" + range + " '" + path + "' -");
}

}  // namespace quillery::reporting
