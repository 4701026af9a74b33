#pragma once
#include <any>
#include <map>
#include <typeindex>
#include <typeinfo>

namespace vex {

// The records pages keep beyond their rows, for the whole run: each page's
// unit defines its record type (the wind pages share one, the currency page
// keeps the own currency's code), and the converter keeps one record of each
// type, made value-initialised when first asked for. The frame knows none of
// them, so a page with a record of its own needs no change outside its unit.
class PageRecords {
public:
    template <class Record>
    Record& Get()
    {
        std::any& slot = records_[std::type_index(typeid(Record))];
        if (!slot.has_value())
            slot = Record{};
        return std::any_cast<Record&>(slot);
    }

    // The record of that type when one was made; nullptr before.
    template <class Record>
    const Record* Find() const
    {
        const auto found = records_.find(std::type_index(typeid(Record)));
        return found == records_.end() ? nullptr : std::any_cast<Record>(&found->second);
    }

private:
    std::map<std::type_index, std::any> records_;
};

} // namespace vex
