#pragma once
// The states that the practice server answers with. The client shows each through its row of the
// server-response-state table, so every state here needs such a row in the content.

namespace practice {

struct ServerState {
    static constexpr int success = 0;
    static constexpr int unknownCommand = 1;
    static constexpr int wrongPassword = 2;
    /// The packet is readable but the call in it is not a request that the server understands.
    static constexpr int unreadableRequest = 4;
    static constexpr int notEnoughDiamonds = 11;
    /// The role id names a role of another account, or none at all.
    static constexpr int notYourRole = 20;
    /// A command of the game before any role has entered it on this token.
    static constexpr int noRoleInPlay = 21;
    static constexpr int roleNameInvalid = 22;
    static constexpr int roleNameTaken = 23;
    static constexpr int tooManyRoles = 24;
    /// A role kind that is no hero of the unit table.
    static constexpr int unknownRoleKind = 25;
    static constexpr int alreadyClaimed = 26;
    static constexpr int notDueYet = 27;
    static constexpr int taskNotDone = 28;
    static constexpr int notEnoughCoins = 29;
    static constexpr int notEnoughItems = 30;
    /// A mail, task, piece or skill that the role in play does not have.
    static constexpr int notFound = 31;
    static constexpr int cannotWear = 32;
    static constexpr int skillCannotRise = 33;
    /// A worn piece offered for sale.
    static constexpr int wornCannotBeSold = 36;
    /// A piece below the strengthening quality, at the role's level, or with no step beyond its own.
    static constexpr int cannotStrengthen = 38;
    /// A meal of a worn piece, or for a beast at the level where it must evolve.
    static constexpr int cannotFeed = 42;
    /// A beast below the level where it evolves, or at the top quality.
    static constexpr int cannotEvolve = 43;
    /// A stage whose predecessor is not won yet.
    static constexpr int stageNotOpen = 40;
    static constexpr int notEnoughEnergy = 41;
    // The shop.
    static constexpr int notEnoughArenaScore = 50;
    /// The role's level is below the one that the goods are sold from.
    static constexpr int levelTooLow = 51;
    // Hero training.
    /// A training start within ten minutes of the one before.
    static constexpr int trainingCoolingDown = 60;
    /// A start against another than the next opponent of the day.
    static constexpr int notTheNextOpponent = 61;
    /// Every opponent of the day is beaten.
    static constexpr int noOpponentLeft = 62;
    /// A win reported without a start against that opponent, or reported twice.
    static constexpr int trainingNotStarted = 63;
    // The arena.
    /// The day's ranked challenges are all made.
    static constexpr int noChallengesLeft = 65;
    /// The role itself, or a ranked opponent that is not in the role's lists.
    static constexpr int cannotChallenge = 66;
    /// A finish without a started challenge of that opponent and type, or one claimed already.
    static constexpr int noChallengeStarted = 67;
    /// A ranked challenge of a role below the arena's level.
    static constexpr int arenaNotOpen = 68;
    // The rankings.
    /// A ranking kind that the server does not keep.
    static constexpr int unknownRanking = 75;
    /// The arena's ranking asked for by a role below the arena's level.
    static constexpr int arenaRankingClosed = 76;
    // The beast cave.
    /// A level whose predecessor has not been fought through yet.
    static constexpr int caveLevelLocked = 70;
    /// The level's plays of the day are spent.
    static constexpr int caveNoPlaysLeft = 71;
    /// A report of a level that no run or sweep has started.
    static constexpr int caveNotStarted = 72;
    /// A sweep of a level that has never been fought through.
    static constexpr int caveNotCleared = 73;
    /// The role has not reached the level from which the cave opens.
    static constexpr int caveRoleTooLow = 74;
    // Treasure digging and the gifts.
    /// A free dig asked for before its wait has passed.
    static constexpr int freeDigNotDue = 80;
    /// The day's free gold digs are used up.
    static constexpr int freeDigsUsedUp = 81;
    /// A super-VIP's gift asked for by an account that is none.
    static constexpr int notSuperVip = 82;
    /// The first-recharge gift asked for by an account that has never recharged.
    static constexpr int noRecharge = 83;
    /// The next weapon of the super-VIP is for a level that the role has not reached.
    static constexpr int weaponNotYet = 84;
    static constexpr int noFreeDiamonds = 85;
    /// The super-VIP's daily gift has been claimed today.
    static constexpr int dailyGiftTaken = 86;
    /// The request's token is bound to no account: the sign-in is no longer valid.
    static constexpr int signInInvalid = -1026;
};

} // namespace practice
