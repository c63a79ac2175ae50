#pragma once
// "WudishouxueFinish": a report of the started run or sweep of a beast cave level (a
// WudishouxueFinishVO). Type 1 comes after a run's fifth wave and grants, once a run, what the
// gift rules of waves 1 to 5 can give of the reported items. Type 2 ends the run or sweep: the
// level's coins and experience, and of the reported items what the rules of waves 6 to 10 can give
// after a run that was reported at its middle, or one roll of every wave's rule for a sweep. A run
// marks the level passed and opens the next level; a sweep, only of a passed level, opens nothing.
// Either counts one of the level's plays of the day. Answers a WudishouxueFinishResultVO.

#include "tools/server/RoleCommand.h"

namespace practice {

class WudishouxueFinish : public RoleCommand {
public:
    static constexpr const char* command = "WudishouxueFinish";
    static constexpr int typeMid = 1;
    static constexpr int typeEnd = 2;

protected:
    Reply handleRole(InPlay& play) const override;

private:
    /// The level's record id and table id that the report opens; 0 for none.
    struct Opened {
        int id = 0;
        int cid = 0;
    };
    static rt::Value result(rt::Value getThings, Opened opened);
};

} // namespace practice
