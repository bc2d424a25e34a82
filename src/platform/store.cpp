/*
 * Keeps a record of named numbers in a text file with one key=value line for each. Opening a
 * record reads the whole file into memory, where values are then read and changed; nothing reaches
 * the disk until a flush rewrites the file. A flush needs a successful open first. If some lines
 * could not be read, the original bytes are held from the open and saved to a separate file before
 * the record is replaced.
 */
#include "platform/store.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qm::platform {

namespace {

// The carriage return is cut only at the end, so files with CRLF line ends read the same. The
// result points into the caller's text and must not outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The whole text must be one number: 12abc and an empty text are refused. from_chars also accepts
// inf and nan, hence the finite check.
std::optional<double> parseNumber(std::string_view s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Reads errno, so it must be called before any other system call can change it.
std::string reason(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes or be interrupted by a signal; the loop goes on
        // from where it got to.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// Writes a temporary file beside the target, syncs it and renames it over the target, so a reader
// finds either the old contents or the new, never half of them. The sync must precede the rename,
// or a crash could leave the new name on incomplete data. A false result after the rename means
// that the new file is in place but may not survive a crash.
bool writeFileDurably(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = reason("cannot write the temporary file");
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (!ok)
        error = reason("cannot write the temporary file");
    if (ok && ::fsync(fd) != 0)
        ok = false, error = reason("cannot sync the temporary file");
    // Closed even after a failed write, to release the descriptor, but then the first error is
    // kept.
    if (::close(fd) != 0 && ok)
        ok = false, error = reason("cannot close the temporary file");
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0)
        ok = false, error = reason("cannot rename over the record");
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is durable only once the folder itself is synced.
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    // A bare file name has no parent path, so the current folder is synced for it.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        error = reason("cannot open the folder to sync it");
        return false;
    }
    ok = ::fsync(dir) == 0;
    // The message is made before the close, which could change errno.
    if (!ok)
        error = reason("cannot sync the folder");
    ::close(dir);
    return ok;
}

FileStore::FileStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Without separators or a leading dot, a name cannot lead out of the folder, and the dot rule also
// shuts out the two special folder names.
bool FileStore::validName(const std::string& name) {
    if (name.empty() || name.front() == '.')
        return false;
    for (char c : name) {
        // The cast matters where char is signed: bytes of non-ASCII letters would be negative
        // there and pass for control characters.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

// No equals sign, space or line break can be in a key, so each written line splits back into the
// same key and value.
bool FileStore::validKey(const std::string& key) {
    if (key.empty())
        return false;
    for (char c : key) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                  c == '-';
        if (!ok)
            return false;
    }
    return true;
}

// Everything from an earlier record is dropped first, so after a failure there are no old values
// to read and flush refuses to write.
bool FileStore::open(const std::string& name) {
    open_ = false;
    values_.clear();
    damagedBytes_.reset();
    if (!validName(name)) {
        error_ = "not a record name: '" + name + "'";
        return false;
    }
    std::filesystem::path folder = folder_;
    if (folder.empty()) {
        char* pref = SDL_GetPrefPath("", "quellmoor");
        if (!pref) {
            error_ = std::string("no folder for the record: ") + SDL_GetError();
            return false;
        }
        // The path is copied before SDL's string is freed.
        folder = pref;
        SDL_free(pref);
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // This decides, not the result of the creation, as the folder may have been there already.
    if (!std::filesystem::is_directory(folder, ec)) {
        error_ = "no folder for the record: " + folder.string();
        return false;
    }
    file_ = folder / name;

    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        if (!std::filesystem::exists(file_, ec)) {  // a first run: an empty record
            open_ = true;
            return true;
        }
        error_ = "cannot read " + file_.string();
        return false;  // do not overwrite a record we could not read
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) {
        error_ = "cannot read " + file_.string();
        return false;
    }
    std::string bytes = buf.str();
    bool damage = false;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        std::size_t nl = rest.find('\n');
        // A last line without a line break is taken whole, since substr stops at the end of the
        // text.
        std::string_view line = trim(rest.substr(0, nl));
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        if (line.empty())
            continue;
        std::size_t eq = line.find('=');
        std::string key(eq == std::string_view::npos ? std::string_view() : trim(line.substr(0, eq)));
        // Splits at the first equals sign: "gold = 12" gives gold and 12, while "gold=1=2" leaves
        // "1=2", which is no number. A line with no equals sign gets an empty key and fails the
        // check below.
        std::optional<double> v = eq == std::string_view::npos ? std::nullopt : parseNumber(trim(line.substr(eq + 1)));
        if (!validKey(key) || !v) {
            damage = true;  // the key counts as missing
            continue;
        }
        // If a key occurs twice, the later line wins.
        values_[key] = *v;
    }
    // All the bytes are kept, not just the bad lines; the good values can be used meanwhile.
    if (damage)
        damagedBytes_ = std::move(bytes);
    open_ = true;
    return true;
}

std::optional<double> FileStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

// Changes memory only. A refused value leaves the earlier one in place.
void FileStore::set(const std::string& key, double value) {
    if (!validKey(key) || !std::isfinite(value))
        return;  // it could not be read back
    values_[key] = value;
}

void FileStore::erase(const std::string& key) {
    values_.erase(key);
}

// Call only while damaged bytes are held. They are written from memory, so the record itself stays
// where it is until flush replaces it.
bool FileStore::keepAside() {
    // The first free name of quellmoor0.damaged, quellmoor0.damaged2, ...: an earlier copy is not lost.
    std::error_code ec;
    std::filesystem::path aside;
    for (int i = 1; i <= 99; ++i) {
        aside = file_;
        aside += i == 1 ? std::string(".damaged") : ".damaged" + std::to_string(i);
        if (!std::filesystem::exists(aside, ec))
            break;
    }
    std::string why;
    if (!writeFileDurably(aside, *damagedBytes_, why)) {
        error_ = "cannot keep the damaged record aside: " + why;
        return false;
    }
    // Let go only after the copy succeeded; after a failure the next flush tries again.
    damagedBytes_.reset();
    return true;
}

bool FileStore::flush() {
    if (!open_) {
        error_ = "no record is open";
        return false;
    }
    // Must come before the record is written: if the copy fails, the damaged file is left
    // untouched.
    if (damagedBytes_ && !keepAside())
        return false;
    std::string out;
    // Ample room: with 17 digits the longest form, a negative number with a three-digit exponent,
    // takes 24 characters.
    char num[64];
    for (auto& [k, v] : values_) {
        // %.17g: every double reads back as itself. to_chars, unlike printf, ignores the locale.
        auto res = std::to_chars(num, num + sizeof num, v, std::chars_format::general, 17);
        out += k;
        out += '=';
        out.append(num, res.ptr);
        out += '\n';
    }
    std::string why;
    if (!writeFileDurably(file_, out, why)) {
        error_ = why;
        return false;
    }
    return true;
}

}  // namespace qm::platform
