// A second process for the store's tests: it opens collection files of the test layout and obeys
// one command per line on standard input, answering one line each ("<code> <text>"). Being its own
// program, it starts with fresh SQLite and lock state, as another instance of the program would.
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "../people.h"
#include "platform/records/error.h"

using namespace quillery::records;

namespace {

// Whether SQLite itself sees the database locked against a writer: a write transaction with no wait.
std::string sqliteLockState(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return "error";
    sqlite3_busy_timeout(db, 0);
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    std::string state = rc == SQLITE_OK ? "free" : ((rc & 0xff) == SQLITE_BUSY ? "locked" : "error");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return state;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string path = argv[1];
    fixture::PeopleFile f(path);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string cmd;
        in >> cmd;
        int code = 0;
        std::string text;
        if (cmd == "open") {
            unsigned mode = 0x22;
            in >> std::hex >> mode;
            code = f.file.open(uint8_t(mode)).code();
        } else if (cmd == "close") {
            code = f.file.close().code();
        } else if (cmd == "add") {
            std::string name;
            in >> name;
            code = f.add(fixture::person(name));
        } else if (cmd == "addmany") {
            // addmany N: N records with long notes; stops at the first failure and says how many went in.
            int n = 0, done = 0;
            in >> n;
            for (; done < n; ++done) {
                fixture::Person p = fixture::person("bulk" + std::to_string(done), "city", done);
                p.note = std::string(30, char('a' + done % 26));
                if ((code = f.add(p)) != 0) break;
            }
            text = std::to_string(done);
        } else if (cmd == "appendmany") {
            // appendmany N: a bulk load of N records; stops at the first failure and says how many went in.
            int n = 0, done = 0;
            in >> n;
            for (; done < n; ++done) {
                fixture::Person p = fixture::person("load" + std::to_string(done), "town", done);
                p.note = std::string(30, char('a' + done % 26));
                if ((code = f.append(p)) != 0) break;
            }
            text = std::to_string(done);
        } else if (cmd == "begin") {
            code = f.file.begin().code();
        } else if (cmd == "commit") {
            code = f.file.commit().code();
        } else if (cmd == "rollback") {
            code = f.file.rollback().code();
        } else if (cmd == "batch") {
            // batch N: one transaction adding N records, committed.
            int n = 0;
            in >> n;
            code = f.file.begin().code();
            for (int i = 0; i < n && code == 0; ++i)
                code = f.add(fixture::person("batch" + std::to_string(i)));
            if (code == 0) code = f.file.commit().code();
        } else if (cmd == "count") {
            text = std::to_string(f.file.records());
            code = errorCode();
        } else if (cmd == "names") {
            text = f.names();
            code = 0;
        } else if (cmd == "limit") {
            // limit BYTES: no file of this process may grow beyond BYTES (writes past it fail).
            long long bytes = 0;
            in >> bytes;
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit r{rlim_t(bytes), rlim_t(bytes)};
            code = setrlimit(RLIMIT_FSIZE, &r);
        } else if (cmd == "sqlite") {
            text = sqliteLockState(path);
        } else if (cmd == "exclusive") {
            // exclusive MS: holds SQLite's exclusive lock on the file for MS milliseconds, as a writer in
            // the middle of a long commit would; answers at once.
            int ms = 0;
            in >> ms;
            sqlite3* db = nullptr;
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
            code = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            std::cout << code << " held" << std::endl;
            usleep(useconds_t(ms) * 1000);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            continue;
        } else if (cmd == "exit") {
            break;
        } else {
            code = -1;
            text = "unknown command";
        }
        if (code == kFileSystemError) text += (text.empty() ? "" : " ") + fileError();
        std::cout << code << " " << text << std::endl;
    }
    return 0;
}
