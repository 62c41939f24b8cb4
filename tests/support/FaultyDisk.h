#pragma once

#include "engine/storage/Disk.h"

#include <functional>
#include <system_error>

namespace gloomers {

/// The real disk, but for one operation that fails halfway, or at which the process stops for good.
class FaultyDisk : public Disk {
public:
    enum class Fault {
        Failure, ///< That operation fails, and later ones work.
        Stop     ///< Nothing reaches the disk from that operation on.
    };

    /// `faultAt` counts the changing operations from 0.
    FaultyDisk(int faultAt, Fault fault) : faultAt(faultAt), fault(fault) {}

    int Operations() const { return count; }

    /// Runs before each changing operation.
    std::function<void()> onOperation;

    void Write(const Path& file, std::string_view bytes) override {
        if (count == faultAt)
            Disk::Write(file, bytes.substr(0, bytes.size() / 2));
        Pass();
        Disk::Write(file, bytes);
    }
    void Append(const Path& file, std::string_view bytes) override {
        Pass();
        Disk::Append(file, bytes);
    }
    void Flush(const Path&) override { Pass(); }
    void Rename(const Path& from, const Path& to) override {
        Pass();
        Disk::Rename(from, to);
    }
    void Remove(const Path& file) override {
        Pass();
        Disk::Remove(file);
    }

private:
    void Pass() {
        if (onOperation)
            onOperation();
        const int number = count++;
        if (number == faultAt || (fault == Fault::Stop && number > faultAt))
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }

    int faultAt;
    Fault fault;
    int count = 0;
};

} // namespace gloomers
