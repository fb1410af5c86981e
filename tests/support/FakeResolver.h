/*
 * Answers lookups from two maps that a test fills beforehand, one keyed by name and one by
 * address. Both lookups log the query first, so misses are recorded too, then return null or pass
 * the hit to fill. That builds the hostent in members shared by both lookups, so an answer holds
 * only until the next hit.
 */
#pragma once

// A resolver for tests: answers from a table and records every question.

#include "winsock/resolver.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct FakeHost {
    std::string name;
    std::vector<std::array<unsigned char, 4>> addresses;
};

class FakeResolver : public winsock::Resolver {
public:
    // Names match exactly, case included; adding a name again replaces its host.
    void addName(const std::string& query, FakeHost host) { byName_[query] = std::move(host); }
    void addAddress(std::array<unsigned char, 4> address, std::string name)
    {
        byAddress_[toKey(address)] = FakeHost { std::move(name), { address } };
    }

    bool prepare() override
    {
        ++prepares;
        return prepareSucceeds;
    }
    bool release() override
    {
        ++releases;
        return releaseSucceeds;
    }

    const winsock::hostent* byName(const char* name) override
    {
        nameQueries.emplace_back(name);
        const auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : fill(found->second);
    }

    const winsock::hostent* byAddress(std::uint32_t address) override
    {
        addressQueries.push_back(address);
        const auto found = byAddress_.find(address);
        return found == byAddress_.end() ? nullptr : fill(found->second);
    }

    [[nodiscard]] bool asked() const { return !nameQueries.empty() || !addressQueries.empty(); }

    bool prepareSucceeds = true;
    bool releaseSucceeds = true;
    int prepares = 0;
    int releases = 0;
    std::vector<std::string> nameQueries;
    std::vector<std::uint32_t> addressQueries;

private:
    static std::uint32_t toKey(const std::array<unsigned char, 4>& address)
    {
        std::uint32_t key = 0;
        std::memcpy(&key, address.data(), sizeof key);
        return key;
    }

    const winsock::hostent* fill(const FakeHost& host)
    {
        // Copies the host because hostent wants non-const pointers; the table stays untouched if a
        // caller writes through them.
        name_ = host.name;
        addresses_ = host.addresses;
        addressPointers_.clear();
        // Must follow the copy above, which may move the storage these pointers refer to.
        for (auto& address : addresses_)
            addressPointers_.push_back(reinterpret_cast<char*>(address.data()));
        // The null ends the list, so a host without addresses yields an empty list, not a failed
        // lookup.
        addressPointers_.push_back(nullptr);
        entry_ = { name_.data(), &noAliases_, AF_INET, 4, addressPointers_.data() };
        return &entry_;
    }

    std::map<std::string, FakeHost> byName_;
    std::map<std::uint32_t, FakeHost> byAddress_;
    std::string name_;
    std::vector<std::array<unsigned char, 4>> addresses_;
    std::vector<char*> addressPointers_;
    char* noAliases_ = nullptr;
    winsock::hostent entry_ {};
};

} // namespace testsupport
