-- The tournament keys of league @league in a preference store, checked against what the game writes in one
-- frame: the draw (16 keys), a settled level (its results and winners), the level with the last
-- result. Prints one line per fault; nothing when the store holds a state the game could have left.
-- Needs @league and @teams, the number of teams in the team list.
CREATE TEMP VIEW n AS SELECT key, int_value AS v FROM prefs WHERE type = 'int';
CREATE TEMP TABLE i(i INTEGER PRIMARY KEY);
WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM c WHERE i < 15) INSERT INTO i SELECT i FROM c;

-- Each level's slots: the draw for level A, then the winners of the level before.
CREATE TEMP TABLE slot(level INTEGER, i INTEGER, key TEXT);
INSERT INTO slot SELECT 0, i, 'TournamentTeams_League_' || @league || i FROM i;
INSERT INTO slot SELECT 1, i, 'WinnersLevelA_League_' || @league || i FROM i WHERE i < 8;
INSERT INTO slot SELECT 2, i, 'WinnersLevelB_League_' || @league || i FROM i WHERE i < 4;
INSERT INTO slot SELECT 3, i, 'WinnersLevelC_League_' || @league || i FROM i WHERE i < 2;
CREATE TEMP TABLE result(level INTEGER, i INTEGER, key TEXT);
INSERT INTO result SELECT 0, i, 'MatchResultsLevelA_League_' || @league || i FROM i WHERE i < 8;
INSERT INTO result SELECT 1, i, 'MatchResultsLevelB_League_' || @league || i FROM i WHERE i < 4;
INSERT INTO result SELECT 2, i, 'MatchResultsLevelC_League_' || @league || i FROM i WHERE i < 2;

SELECT 'not an integer: ' || key FROM prefs WHERE type <> 'int' AND (
  key IN (SELECT key FROM slot UNION SELECT key FROM result) OR
  key IN ('torunamentLevel_League_' || @league, 'TorunamentMatchResult_League_' || @league, 'PlayerMoney', 'LeagueCupText_' || @league));

-- Every level's slots come whole or not at all, and only after the level before.
SELECT 'level ' || s.level || ' has ' || count(n.key) || ' of ' || count(*) || ' slots'
  FROM slot s LEFT JOIN n ON n.key = s.key GROUP BY s.level HAVING count(n.key) NOT IN (0, count(*));
SELECT 'level ' || later.level || ' is filled before level ' || (later.level - 1)
  FROM slot later JOIN n ON n.key = later.key
  WHERE later.level > 0 AND later.i = 0 AND NOT EXISTS (
    SELECT 1 FROM slot earlier JOIN n m ON m.key = earlier.key WHERE earlier.level = later.level - 1);

-- The draw: sixteen different teams of the list. (Slot 0 is the player's team when it is drawn, but
-- the configuration screen may change the player's team while a run is stored.)
SELECT 'the draw repeats a team' FROM (
  SELECT count(*) AS teams, count(DISTINCT n.v) AS different FROM slot s JOIN n ON n.key = s.key WHERE s.level = 0)
  WHERE different <> teams;
SELECT 'the draw holds team ' || n.v || ', not in the list' FROM slot s JOIN n ON n.key = s.key
  WHERE s.level = 0 AND (n.v < 0 OR n.v >= @teams);

-- A settled level: results written with the winners, each winner the slot its result names.
SELECT 'level ' || r.level || ' has ' || count(n.key) || ' of ' || count(*) || ' results'
  FROM result r LEFT JOIN n ON n.key = r.key GROUP BY r.level
  HAVING count(n.key) <> (SELECT count(*) FROM slot s JOIN n w ON w.key = s.key WHERE s.level = r.level + 1);
SELECT 'result ' || r.key || ' is ' || n.v FROM result r JOIN n ON n.key = r.key WHERE n.v NOT IN (0, 1);
SELECT 'winner ' || w.key || ' is ' || wn.v || ', not the team its result names'
  FROM result r JOIN n rn ON rn.key = r.key
  JOIN slot w ON w.level = r.level + 1 AND w.i = r.i JOIN n wn ON wn.key = w.key
  JOIN slot s ON s.level = r.level AND s.i = 2 * r.i + (1 - rn.v) JOIN n sn ON sn.key = s.key
  WHERE wn.v <> sn.v;

-- The level and the last result are written together, the level as matches finished (1 to 4).
SELECT 'the level and the last result are not stored together'
  WHERE EXISTS (SELECT 1 FROM n WHERE key = 'torunamentLevel_League_' || @league)
     <> EXISTS (SELECT 1 FROM n WHERE key = 'TorunamentMatchResult_League_' || @league);
SELECT 'stored level ' || v FROM n WHERE key = 'torunamentLevel_League_' || @league AND v NOT BETWEEN 1 AND 4;
SELECT 'last result ' || v FROM n WHERE key = 'TorunamentMatchResult_League_' || @league AND v NOT IN (0, 1);
SELECT 'a stored level without a draw' FROM n WHERE key = 'torunamentLevel_League_' || @league
  AND NOT EXISTS (SELECT 1 FROM n WHERE key = 'TournamentTeams_League_' || @league || '0');
SELECT 'coins ' || v FROM n WHERE key = 'PlayerMoney' AND (v < 0 OR v % 100 <> 0);
