// The cells of the settings list by key, owned by the map. One ordered map
// serves as both the lookup and the Tab order, so a key is in the order
// exactly when it has a cell.
//
// Cells taken out while a handler of the list (or of a cell's pop-up) is still
// running on the stack may be used again by that handler once it returns from
// a call into user code (a click handler may rebuild the whole list). Such
// cells are parked: they leave the map at once but are deleted only when the
// outermost DispatchScope ends, so a handler can ask IsLive(cell) after any
// call instead of touching freed memory.
#pragma once

#include "settings/list/CellKey.h"

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

template <class Cell> class CellMap
{
public:
    CellMap() = default;
    CellMap(const CellMap&) = delete;
    CellMap& operator=(const CellMap&) = delete;
    ~CellMap()
    {
        m_dispatchDepth = 0;
        Clear();
        DeleteParked();
    }

    // Marks a handler that may call code which removes cells.
    class DispatchScope
    {
    public:
        explicit DispatchScope(CellMap& map) : m_map(map) { ++m_map.m_dispatchDepth; }
        ~DispatchScope()
        {
            if (--m_map.m_dispatchDepth == 0)
                m_map.DeleteParked();
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        CellMap& m_map;
    };

    Cell* Find(CellKey key) const
    {
        auto found = m_cells.find(key);
        return found != m_cells.end() ? found->second : nullptr;
    }

    // The key of a cell of the map; false when the cell is not in it.
    bool KeyOf(const Cell* cell, CellKey* key) const
    {
        for (const auto& entry : m_cells) {
            if (entry.second == cell) {
                *key = entry.first;
                return true;
            }
        }
        return false;
    }

    // Every key holding the cell (normally one).
    std::vector<CellKey> KeysOf(const Cell* cell) const
    {
        std::vector<CellKey> keys;
        for (const auto& entry : m_cells) {
            if (entry.second == cell)
                keys.push_back(entry.first);
        }
        return keys;
    }

    bool IsLive(const Cell* cell) const
    {
        CellKey key;
        return cell != nullptr && KeyOf(cell, &key);
    }

    // Stores a cell under a free key; the map owns it from now on.
    void Put(CellKey key, Cell* cell)
    {
        Retire(Take(key));
        m_cells[key] = cell;
    }

    // Takes the cell out of the map; the caller disposes of it with Retire.
    Cell* Take(CellKey key)
    {
        auto found = m_cells.find(key);
        if (found == m_cells.end())
            return nullptr;
        Cell* cell = found->second;
        m_cells.erase(found);
        return cell;
    }

    // Deletes a cell taken out of the map, or parks it while a handler runs.
    void Retire(Cell* cell)
    {
        if (cell == nullptr)
            return;
        if (m_dispatchDepth > 0)
            m_parked.push_back(cell);
        else
            delete cell;
    }

    // Every cell retired; afterwards the map is empty.
    void Clear()
    {
        std::map<CellKey, Cell*> cells;
        cells.swap(m_cells);
        for (auto& entry : cells)
            Retire(entry.second);
    }

    // Every key whose row is at least row moves one row down.
    void InsertRow(int row)
    {
        Rekey([row](CellKey key, CellKey* moved) {
            if (CellKeyRow(key) < row) {
                *moved = key;
                return true;
            }
            if (CellKeyRow(key) >= kMaxCellRow)
                return false;
            *moved = key + 0x10000u;
            return true;
        });
    }

    // Every key whose column is at least column moves one column right, row unchanged.
    void InsertColumn(int column)
    {
        Rekey([column](CellKey key, CellKey* moved) {
            if (CellKeyColumn(key) < column) {
                *moved = key;
                return true;
            }
            if (CellKeyColumn(key) >= kMaxCellColumn)
                return false;
            *moved = MakeCellKey(CellKeyRow(key), CellKeyColumn(key) + 1);
            return true;
        });
    }

    // The cells of the row are retired; the rows below move one row up.
    void DeleteRow(int row)
    {
        Rekey([row](CellKey key, CellKey* moved) {
            if (CellKeyRow(key) == row)
                return false;
            *moved = CellKeyRow(key) > row ? key - 0x10000u : key;
            return true;
        });
    }

    bool Empty() const { return m_cells.empty(); }
    bool LastKey(CellKey* key) const
    {
        if (m_cells.empty())
            return false;
        *key = m_cells.rbegin()->first;
        return true;
    }
    std::size_t Size() const { return m_cells.size(); }
    std::size_t ParkedCount() const { return m_parked.size(); }

    std::vector<CellKey> Keys() const
    {
        std::vector<CellKey> keys;
        keys.reserve(m_cells.size());
        for (const auto& entry : m_cells)
            keys.push_back(entry.first);
        return keys;
    }

    // Calls visit(key, cell) in key order over a snapshot of the keys, so
    // that visit may remove cells; removed ones are passed over.
    void ForEach(const std::function<void(CellKey, Cell*)>& visit) const
    {
        for (CellKey key : Keys()) {
            if (Cell* cell = Find(key))
                visit(key, cell);
        }
    }

private:
    // Builds the map again through a temporary one, so that no moved key
    // meets a key not yet moved; keys move() refuses are retired.
    void Rekey(const std::function<bool(CellKey, CellKey*)>& move)
    {
        std::map<CellKey, Cell*> moved;
        std::vector<Cell*> dropped;
        for (auto& entry : m_cells) {
            CellKey key;
            if (move(entry.first, &key) && moved.count(key) == 0)
                moved[key] = entry.second;
            else
                dropped.push_back(entry.second);
        }
        m_cells.swap(moved);
        for (Cell* cell : dropped)
            Retire(cell);
    }

    void DeleteParked()
    {
        std::vector<Cell*> parked;
        parked.swap(m_parked);
        for (Cell* cell : parked)
            delete cell;
    }

    std::map<CellKey, Cell*> m_cells;
    std::vector<Cell*> m_parked;
    int m_dispatchDepth = 0;
};
