#include "platform/profile/profile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "support/file_fault.h"
#include "support/temp_folder.h"

using namespace quillery::profile;
using quillery::files::Fault;
using quillery::testing::FileFault;
using quillery::testing::FileFaultCase;
using quillery::testing::readFile;
using quillery::testing::TempFolder;
using quillery::testing::writeFile;

TEST(Profile, ReadsEntriesWithoutRegardToCase) {
    TempFolder dir;
    const std::string ini = dir.file("quillery.ini");
    writeFile(ini,
              "\xEF\xBB\xBF[CurrentFile]\r\n"
              "CinelogFile = /home/ann/books.qly  \r\n"
              "; a comment=not an entry\r\n"
              "[field3]\r\n"
              "f3=Writer\r\n"
              "f4=\r\n"
              "[ Web ]\r\n"
              "HomePage=https://example.org/a=b\r\n"
              "[field3]\r\n"
              "f3=Second\r\n"
              "f5=Later\r\n"
              "stray line\r\n");
    struct Case {
        const char* section;
        const char* entry;
        const char* value;
    };
    const Case cases[] = {
        {"CurrentFile", "CinelogFile", "/home/ann/books.qly"},
        {"currentfile", "CINELOGFILE", "/home/ann/books.qly"},
        {"FIELD3", "F3", "Writer"},  // the first occurrence wins
        {"field3", "f5", "Later"},   // a repeated section still counts
        {"field3", "f4", ""},
        {"Web", "HomePage", "https://example.org/a=b"},
        {"field3", "f6", ""},
        {"field9", "f9", ""},
        {"CurrentFile", "; a comment", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readEntry(ini, c.section, c.entry), c.value) << c.section << "/" << c.entry;
    EXPECT_EQ(readEntry(dir.file("missing.ini"), "CurrentFile", "CinelogFile"), "");
    EXPECT_EQ(readEntry(dir.path(), "CurrentFile", "CinelogFile"), "");  // a folder, not a file
}

TEST(Profile, WritingOneEntryKeepsEveryOtherByte) {
    struct Case {
        const char* name;
        const char* before;
        const char* section;
        const char* entry;
        const char* value;
        const char* after;
    };
    const Case cases[] = {
        {"changes the value only", "; Quillery\n[fieldcurr]\nfcurr=EUR\n\n[field1]\nF1 =  Old\n[x]\n",
         "FIELD1", "f1", "Name", "; Quillery\n[fieldcurr]\nfcurr=EUR\n\n[field1]\nF1 =  Name\n[x]\n"},
        {"keeps CR LF", "[a]\r\nb=1\r\nc=2\r\n", "a", "b", "9", "[a]\r\nb=9\r\nc=2\r\n"},
        {"new entry ends its section", "[a]\nb=1\n\n; next\n[c]\nd=2\n", "a", "e", "3",
         "[a]\nb=1\ne=3\n\n; next\n[c]\nd=2\n"},
        {"new entry in a CR LF file", "[a]\r\nb=1\r\n[c]\r\n", "A", "e", "3", "[a]\r\nb=1\r\ne=3\r\n[c]\r\n"},
        {"new section at the end", "[a]\nb=1\n", "CurrentFile", "CinelogFile", "/x.qly",
         "[a]\nb=1\n[CurrentFile]\nCinelogFile=/x.qly\n"},
        {"last line without an ending", "[a]\nb=1", "a", "c", "2", "[a]\nb=1\nc=2\n"},
        {"value on a last line without an ending", "[a]\nb=1", "a", "b", "2", "[a]\nb=2"},
        {"byte order mark kept",
         "\xEF\xBB\xBF"
         "b=0\n[a]\nb=1\n",
         "a", "b", "2",
         "\xEF\xBB\xBF"
         "b=0\n[a]\nb=2\n"},
        {"empty file", "", "field3", "f3", "Writer", "[field3]\nf3=Writer\n"},
        {"blank value", "[a]\nb=1\n", "a", "b", "", "[a]\nb=\n"},
        {"blanks at its start kept", "[field8]\nf8=Value\n", "field8", "f8", "  Value",
         "[field8]\nf8=\"  Value\"\n"},
        {"quotation marks of its own kept", "", "a", "b", "\"x\"", "[a]\nb=\"\"x\"\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string ini = dir.file("quillery.ini");
        writeFile(ini, c.before);
        WriteStatus s = writeEntry(ini, c.section, c.entry, c.value);
        ASSERT_TRUE(s.ok()) << s.message();
        EXPECT_EQ(readFile(ini), c.after);
        EXPECT_EQ(readEntry(ini, c.section, c.entry), c.value);
    }
}

TEST(Profile, WritesSeveralEntriesAtOnceOrNone) {
    TempFolder dir;
    const std::string ini = dir.file("quillery.ini");
    writeFile(ini, "[field1]\nf1=Old\n");
    ASSERT_TRUE(writeEntries(ini, {{"field1", "f1", "Name"}, {"field2", "f2", "Kind"}}).ok());
    EXPECT_EQ(readFile(ini), "[field1]\nf1=Name\n[field2]\nf2=Kind\n");
    EXPECT_EQ(writeEntries(ini, {{"field1", "f1", "New"}, {"field2", "f2", "two\nlines"}}).error(),
              WriteError::BadValue);
    EXPECT_EQ(readEntry(ini, "field1", "f1"), "Name");
}

TEST(Profile, RefusesWhatCannotBeALine) {
    TempFolder dir;
    const std::string ini = dir.file("quillery.ini");
    const std::string before = "[a]\nb=1\n";
    writeFile(ini, before);
    struct Case {
        const char* section;
        const char* entry;
        const char* value;
        WriteError error;
    };
    const Case cases[] = {
        {"a", "b", "two\nlines", WriteError::BadValue}, {"a", "b", "cr\r", WriteError::BadValue},
        {"a]", "b", "1", WriteError::BadName},          {"", "b", "1", WriteError::BadName},
        {"a", "b=c", "1", WriteError::BadName},         {"a", "", "1", WriteError::BadName},
        {"a", ";b", "1", WriteError::BadName},          {"a", " b", "1", WriteError::BadName},
    };
    for (const Case& c : cases) {
        WriteStatus s = writeEntry(ini, c.section, c.entry, c.value);
        EXPECT_EQ(s.error(), c.error) << c.section << "/" << c.entry;
    }
    EXPECT_EQ(readFile(ini), before);
    EXPECT_EQ(writeEntry(dir.path(), "a", "b", "1").error(), WriteError::ReadFailed);
}

TEST(Profile, WriteReplacesTheFileAtomically) {
    TempFolder dir;
    const std::string ini = dir.file("quillery.ini");
    writeFile(ini, "[a]\nb=1\n");
    ASSERT_EQ(::chmod(ini.c_str(), 0640), 0);
    ASSERT_TRUE(writeEntry(ini, "a", "b", "2").ok());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"quillery.ini"});  // no temporary file left
    struct stat st {};
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A link is followed: the file it names changes and the link stays.
    const std::string link = dir.file("link.ini");
    ASSERT_EQ(::symlink(ini.c_str(), link.c_str()), 0);
    ASSERT_TRUE(writeEntry(link, "a", "b", "3").ok());
    EXPECT_EQ(readFile(ini), "[a]\nb=3\n");
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    // A missing folder is created on the first write.
    const std::string nested = dir.file("new/deeper/quillery.ini");
    ASSERT_TRUE(writeEntry(nested, "a", "b", "1").ok());
    EXPECT_EQ(readFile(nested), "[a]\nb=1\n");
}

TEST(Profile, FailedWriteLeavesTheOldFileIntact) {
    const std::string before = "[a]\nb=1\n";

    // A write that runs out of room half-way (a file size limit works even for the superuser). Run in
    // a child process so the limit cannot touch the test's own files.
    {
        TempFolder dir;
        const std::string ini = dir.file("quillery.ini");
        writeFile(ini, before);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit lim{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &lim);
            WriteStatus s = writeEntry(ini, "a", "b", std::string(100000, 'x'));
            ::_exit(s.error() == WriteError::WriteFailed && !s.message().empty() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(readFile(ini), before);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"quillery.ini"});
    }
    // A folder that is not a folder.
    {
        TempFolder dir;
        writeFile(dir.file("plain"), "");
        EXPECT_EQ(writeEntry(dir.file("plain/quillery.ini"), "a", "b", "1").error(), WriteError::WriteFailed);
    }
    // A disk that refuses the new file: the folder made read-only, the disk full, the device failing
    // as the file is flushed. Each leaves the old file and nothing else, and says why.
    const FileFaultCase faults[] = {
        {Fault::Write, 1, EACCES}, {Fault::Write, 1, ENOSPC}, {Fault::Sync, 1, EIO}};
    for (const FileFaultCase& c : faults) {
        SCOPED_TRACE(describe(c));
        TempFolder dir;
        const std::string ini = dir.file("quillery.ini");
        writeFile(ini, before);
        FileFault fault(c);
        WriteStatus s = writeEntry(ini, "a", "b", "2");
        EXPECT_TRUE(fault.happened());
        EXPECT_EQ(s.error(), WriteError::WriteFailed);
        const std::string step = c.what == Fault::Write ? "Cannot write " : "Cannot flush ";
        EXPECT_EQ(s.message(), step + ini + ": " + std::strerror(c.err));
        EXPECT_EQ(readFile(ini), before);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"quillery.ini"});
    }
}

// What lies in the settings file's place may be no settings file at all: a FIFO (whose open and read
// would wait for a writer for ever), a link to a device without end, or a huge file. None is read,
// none is replaced, and neither call waits. Each case runs in a child with an alarm, so a hang fails
// the test instead of holding it, and with a memory limit, so an unbounded read fails it too.
TEST(Profile, ReadsOnlyARegularFileOfASensibleSize) {
    TempFolder dir;
    const std::string fifo = dir.file("fifo.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = dir.file("zero.ini");
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    const std::string huge = dir.file("huge.ini");
    writeFile(huge, "[CurrentFile]\nCinelogFile=x.qly\n" + std::string(5 * 1024 * 1024, ';'));
    for (const std::string& path : {fifo, zero, huge}) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::alarm(5);
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's shadow memory needs more address space than this
            rlimit lim{512L << 20, 512L << 20};
            ::setrlimit(RLIMIT_AS, &lim);
#endif
            try {
                const bool read = readEntry(path, "CurrentFile", "CinelogFile").empty();
                const WriteStatus w = writeEntry(path, "CurrentFile", "CinelogFile", "y.qly");
                ::_exit(read && w.error() == WriteError::ReadFailed ? 0 : 1);
            } catch (...) {
                ::_exit(2);  // out of memory
            }
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << path << " status " << status;
    }
    struct stat st {};
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO was replaced";
    ASSERT_EQ(::lstat(zero.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced";
}
