#pragma once
// The DFU library's list of strings, walked with a position:
//   for (CStringListX::Position pos = list.GetHeadPosition(); pos != nullptr;) {
//       const CStringX& name = list.GetNext(pos);
//   }

#include "platform/dfu/CStringX.h"

#include <list>

class CStringListX
{
    struct Node;

public:
    using Position = const Node*;

    CStringListX() = default;
    CStringListX(const CStringListX& other) { *this = other; }
    CStringListX& operator=(const CStringListX& other)
    {
        if (this != &other) {
            RemoveAll();
            for (const Node& node : other.nodes_)
                AddTail(node.Text);
        }
        return *this;
    }

    void AddTail(const CStringX& text)
    {
        nodes_.push_back(Node{text, nullptr});
        if (nodes_.size() > 1)
            std::prev(std::prev(nodes_.end()))->Next = &nodes_.back();
    }
    void RemoveAll() { nodes_.clear(); }
    int GetCount() const { return static_cast<int>(nodes_.size()); }
    bool IsEmpty() const { return nodes_.empty(); }

    // NULL for an empty list.
    Position GetHeadPosition() const { return nodes_.empty() ? nullptr : &nodes_.front(); }
    // The string at pos; pos moves on (NULL after the last).
    const CStringX& GetNext(Position& pos) const
    {
        const Node* node = pos;
        pos = node->Next;
        return node->Text;
    }

private:
    struct Node
    {
        CStringX Text;
        const Node* Next;
    };
    std::list<Node> nodes_;
};
