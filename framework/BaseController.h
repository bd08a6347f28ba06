#pragma once

#include "framework/RecycledList.h"

#include <vector>

namespace scrapline::inline CommonWorkFlow {

/// A recycled list over rows of `T`, shown by cells derived from `BaseCell<T>`. It keeps the caller's list, not a copy,
/// so a cell that comes into view shows its row as it is then; that list has to outlive it.
template <class T>
class BaseController : public RecycledList {
public:
    const std::vector<T>& CellData() const { return *cellData; }
    /// Goes back to the start and makes the cells anew.
    void CellData(const std::vector<T>& rows) {
        cellData = &rows;
        ReloadData(true);
    }
    void CellData(std::vector<T>&&) = delete;

    /// Refreshes the cells where they are. A list of another length is an error in the log, and is taken all the same.
    virtual void SetCellDataNotCreate(const std::vector<T>& newCelllist) {
        const int previousCount = rowCount();
        cellData = &newCelllist;
        refreshRows(previousCount);
    }
    void SetCellDataNotCreate(std::vector<T>&&) = delete;

private:
    int rowCount() const override { return static_cast<int>(cellData->size()); }
    RecycledCell* cellOf(SceneObject* object) const override { return object->get<BaseCell<T>>(); }
    void showRow(RecycledCell& cell, int index) override {
        // A copy, because a cell may write its row back while it reads it.
        static_cast<BaseCell<T>&>(cell).UpdateContent(T((*cellData)[index]));
    }

    static inline const std::vector<T> noRows;
    const std::vector<T>* cellData = &noRows;
};

} // namespace scrapline::CommonWorkFlow
