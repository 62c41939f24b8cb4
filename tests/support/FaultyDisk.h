#pragma once

#include "engine/storage/Disk.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace gloomers {

/// The real disk, but for calls that fail, or an operation at which the process stops for good.
///
/// Beside the real disk it keeps what the medium would hold after a loss of power: a file's bytes as of its last
/// Flush, and a folder's entries (what a write made, a rename moved, a remove took away) as of that folder's last
/// Flush. Entries that were not flushed may each last or not, in any mix: PowerLoss takes which of them last, one by
/// one, so that a step that relies on an entry that nothing flushed fails a test as surely as a missing flush.
class FaultyDisk : public Disk {
public:
    enum class Fault {
        Failure, ///< That operation fails, and later ones work.
        Stop     ///< Nothing reaches the disk from that operation on, and the power fails when the disk goes.
    };
    /// Which of the folder entries that were not flushed last a loss of power, by their number in the order they
    /// were made.
    using Survivors = std::function<bool(std::size_t entry)>;
    static bool None(std::size_t) { return false; }

    /// The calls that can be made to fail one by one.
    enum class Call { Read, Status, List, OpenLock, Lock, Write, Append, Flush, Rename, Remove, MakeFolder, Touch };

    FaultyDisk() = default;
    /// `faultAt` counts the changing operations from 0; `error` is what the faulty one fails with.
    FaultyDisk(int faultAt, Fault fault, std::errc error = std::errc::no_space_on_device)
        : faultAt(faultAt), fault(fault), error(error) {}
    ~FaultyDisk() override {
        if (fault == Fault::Stop && count > faultAt && !cut)
            PowerLoss(survivors);
    }

    int Operations() const { return count; }
    /// The folder entries made since their folder's last Flush.
    std::size_t UnflushedEntries() const { return pending.size(); }

    /// Makes the next `times` calls of `call` on `name` fail with `failure`; an empty name stands for any.
    void Fail(Call call, std::string name, std::errc failure = std::errc::io_error, int times = 1) {
        faults.push_back({call, std::move(name), failure, times});
    }

    /// Runs before each changing operation.
    std::function<void()> onOperation;
    /// Runs before each read, which fails if it throws.
    std::function<void(const Path&)> onRead;
    /// What the power failure after a stop keeps.
    Survivors survivors = None;
    /// Whether the folder takes writes, where it is not as the real one says.
    std::optional<bool> takesWrites;

    std::string Read(const Path& name, std::uintmax_t mostBytes) override {
        Injected(Call::Read, name);
        if (onRead)
            onRead(name);
        return Disk::Read(name, mostBytes);
    }
    Status StatusOf(const Path& name) override {
        Injected(Call::Status, name);
        return Disk::StatusOf(name);
    }
    std::vector<std::string> List(const Path& folder) override {
        Injected(Call::List, folder);
        return Disk::List(folder);
    }
    bool TakesWrites() override { return takesWrites.value_or(Disk::TakesWrites()); }
    Descriptor OpenLock(const Path& name) override {
        Injected(Call::OpenLock, name);
        return Disk::OpenLock(name);
    }
    bool TryLock(const Descriptor& lock, bool exclusive) override {
        Injected(Call::Lock, {});
        return Disk::TryLock(lock, exclusive);
    }

    void Write(const Path& name, std::string_view bytes, std::uintmax_t mostBytes) override {
        Know(name);
        Injected(Call::Write, name);
        if (count == faultAt) { // Half of it lands before the fault.
            Disk::Write(name, bytes.substr(0, bytes.size() / 2), mostBytes);
            Made(name);
            files[live.at(name)].bytes = bytes.substr(0, bytes.size() / 2);
        }
        Pass();
        Disk::Write(name, bytes, mostBytes);
        Made(name);
        files[live.at(name)].bytes = bytes;
    }
    void Append(const Path& name, std::string_view bytes) override {
        Know(name);
        Injected(Call::Append, name);
        Pass();
        Disk::Append(name, bytes);
        if (!live.contains(name))
            Made(name);
        files[live.at(name)].bytes += bytes;
    }
    void Flush(const Path& name) override {
        Know(name);
        Injected(Call::Flush, name);
        Pass();
        Disk::Flush(name);
        if (Disk::StatusOf(name).kind == Kind::Folder) {
            // Its entries last, in the order they were made.
            for (auto entry = pending.begin(); entry != pending.end();) {
                if (entry->folder == name.native()) {
                    Apply(*entry, durable);
                    entry = pending.erase(entry);
                } else {
                    ++entry;
                }
            }
        } else if (const auto found = live.find(name); found != live.end()) {
            files[found->second].durable = files[found->second].bytes;
        }
    }
    void Rename(const Path& from, const Path& to) override {
        Know(from);
        Know(to);
        Injected(Call::Rename, to);
        Pass();
        Disk::Rename(from, to);
        const auto found = live.find(from);
        const std::optional<std::size_t> file = found == live.end() ? std::nullopt : std::optional(found->second);
        live.erase(from);
        if (file)
            live[to] = *file;
        else
            live.erase(to);
        pending.push_back({FolderOf(to), {{from, std::nullopt}, {to, file}}}); // A rename is whole or not at all.
    }
    void Remove(const Path& name) override {
        Know(name);
        Injected(Call::Remove, name);
        Pass();
        Disk::Remove(name);
        live.erase(name);
        pending.push_back({FolderOf(name), {{name, std::nullopt}}});
    }
    void MakeFolder(const Path& name) override {
        Injected(Call::MakeFolder, name);
        Pass();
        Disk::MakeFolder(name);
    }
    void Touch(const Path& name) override {
        Injected(Call::Touch, name);
        Pass();
        Disk::Touch(name);
    }

    /// Leaves the files that this disk touched as the medium holds them for good: the bytes that were flushed, under
    /// the entries that were flushed, and of the entries that were not, those that `kept` keeps. A file whose entry
    /// lasted but whose bytes were never flushed is empty.
    void PowerLoss(const Survivors& kept = None) {
        cut = true;
        std::map<std::string, std::optional<std::size_t>> image = durable;
        for (std::size_t i = 0; i < pending.size(); ++i)
            if (kept(i))
                Apply(pending[i], image);
        for (const std::string& name : touched) {
            const Kind kind = Disk::StatusOf(name).kind;
            if (kind == Kind::Folder)
                continue;
            if (kind != Kind::None)
                Disk::Remove(name);
            const auto found = image.find(name);
            if (found != image.end() && found->second)
                Disk::Write(name, files[*found->second].durable.value_or(""), ~std::uintmax_t{0});
        }
    }

private:
    struct File {
        std::string bytes;
        std::optional<std::string> durable; ///< Nothing until its first Flush.
    };
    /// A change of a folder's entries not yet flushed: each name now stands for that file, or for nothing.
    struct Entry {
        std::string folder;
        std::vector<std::pair<std::string, std::optional<std::size_t>>> names;
    };
    struct Injection {
        Call call;
        std::string name;
        std::errc failure;
        int times;
    };

    static std::string FolderOf(const std::string& name) {
        const std::size_t slash = name.rfind('/');
        return slash == std::string::npos ? std::string() : name.substr(0, slash);
    }
    static void Apply(const Entry& entry, std::map<std::string, std::optional<std::size_t>>& entries) {
        for (const auto& [name, file] : entry.names)
            if (file)
                entries[name] = file;
            else
                entries.erase(name);
    }

    void Injected(Call call, const Path& name) {
        for (Injection& injection : faults)
            if (injection.call == call && injection.times > 0 && (injection.name.empty() || injection.name == name)) {
                --injection.times;
                throw std::system_error(std::make_error_code(injection.failure), name.string());
            }
    }

    /// A regular file that was there before this disk first touched its name is there for good.
    void Know(const Path& name) {
        if (!touched.insert(name).second || name.empty())
            return;
        if (Disk::StatusOf(name).kind != Kind::Regular || Disk::StatusOf(name).links != 1)
            return;
        const std::string bytes = Disk::Read(name, ~std::uintmax_t{0});
        files.push_back({bytes, bytes});
        live[name] = files.size() - 1;
        durable[name] = files.size() - 1;
    }

    void Made(const Path& name) {
        files.push_back({});
        live[name] = files.size() - 1;
        pending.push_back({FolderOf(name), {{name, files.size() - 1}}});
    }

    void Pass() {
        if (onOperation)
            onOperation();
        const int number = count++;
        if (number == faultAt || (fault == Fault::Stop && number > faultAt))
            throw std::system_error(std::make_error_code(error));
    }

    int faultAt = -1;
    Fault fault = Fault::Failure;
    std::errc error = std::errc::io_error;
    int count = 0;
    bool cut = false;
    std::vector<Injection> faults;

    std::vector<File> files;
    std::map<std::string, std::size_t> live;                   ///< The folders' entries now.
    std::map<std::string, std::optional<std::size_t>> durable; ///< The folders' entries as of their last Flush.
    std::vector<Entry> pending;                                ///< Entries made since, in order.
    std::set<std::string> touched;                             ///< Every name this disk has touched.
};

} // namespace gloomers
