#!/usr/bin/env python3
"""Generates Harborland's balancing tables (plain JSON) under resources/ConfigFile/.

The long level lists follow geometric curves set in the constants below. The player-level
curve is fitted by a small rate model of the economy: a bot without advertisements that buys
the best affordable upgrade every second. The model sets each level's experience need so
that the level is reached at its scheduled time, then reports the milestones it saw. The real
game is measured later by the headless auto-player; this model only gives the tables a sound
starting shape.

Usage: generate_tables.py [--check]   (--check: report milestones without writing files)
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "GameConfig")
TASK = os.path.join(HERE, "Task")

PORT_ID = 103001
DOCK_IDS = [102001, 102002, 102003]
PARK_IDS = [101001, 101002, 101003, 101004]
PLACES = [PORT_ID] + PARK_IDS

UNITS = ["", "K", "M", "B", "T"] + [c * 2 for c in "abcdefghijklmnopqrstuvwxyz"] + [
    c * 2 for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"]


def big(x):
    """A float amount as big-number text: the top group with up to three decimals."""
    x = max(0.0, float(x))
    if x < 1000:
        return "{0,%d}" % int(round(x))
    k = min(int(math.log(x, 1000)), len(UNITS) - 1)
    v = x / 1000 ** k
    if v >= 999.9995:
        k, v = k + 1, v / 1000
    text = ("%.3f" % v).rstrip("0").rstrip(".")
    return "{t%s,%s}" % (UNITS[k], text)


def geo(base, growth, n, start=1):
    return [base * growth ** (i - start) for i in range(start, start + n)]


# ----------------------------------------------------------------------------------------
# Port and docks
PORT_LEVELS = 60
BOAT_SPEED = [max(1500, int(round(6000 * 0.975 ** (l - 1)))) for l in range(1, PORT_LEVELS + 1)]
BOAT_SPEED_COST = geo(40, 1.55, PORT_LEVELS)
BOAT_SIZE_LEVELS = 30
BOAT_SIZE_COST = geo(120, 1.62, BOAT_SIZE_LEVELS)
DOCK_LEVELS = 40
# Dock level 1..4: dock 1 grows 4 -> 8; level 5 opens dock 2 (length 1); dock 2 grows to 8 by
# level 12; level 13 opens dock 3, which then grows by one space pair per level.
DOCK_COST = [150 * 2.1 ** (l - 1) for l in range(1, 5)] + \
    [5000.0] + [5000 * 1.85 ** (l - 5) for l in range(6, 13)] + \
    [4.0e6] + [4.0e6 * 2.3 ** (l - 13) for l in range(14, DOCK_LEVELS + 1)]


def dock_lengths(dock_level):
    """Lengths of the three docks at a port dock level (dock level 1 = first dock at 4)."""
    lengths = [min(8, 3 + dock_level), 0, 0]
    if dock_level >= 5:
        lengths[1] = min(8, dock_level - 4)
    if dock_level >= 13:
        lengths[2] = dock_level - 12
    return lengths


# Boat models: small boats take one parking space, big boats two or three. Model ids share
# the "Objs" folder with the other models, so each kind has its own six-digit range: 104 boats,
# 105 managers, 106 visitor looks.
BOATS = [
    {"BoatID": 104001, "MaxSeat": 3, "NeedParkingSpace": 1, "Weight": 10},
    {"BoatID": 104002, "MaxSeat": 4, "NeedParkingSpace": 1, "Weight": 10},
    {"BoatID": 104003, "MaxSeat": 6, "NeedParkingSpace": 1, "Weight": 10},
    {"BoatID": 104011, "MaxSeat": 10, "NeedParkingSpace": 2, "Weight": 10},
    {"BoatID": 104012, "MaxSeat": 14, "NeedParkingSpace": 2, "Weight": 10},
    {"BoatID": 104021, "MaxSeat": 20, "NeedParkingSpace": 3, "Weight": 10},
]


def boat_weights(level):
    """Weights by boat-size level: the mix shifts from small towards big boats."""
    t = (level - 1) / (BOAT_SIZE_LEVELS - 1)
    w = [
        max(0, round(60 * (1 - t) ** 2)),
        round(40 * (1 - t) + 5),
        round(10 + 30 * t),
        round(2 + 40 * t),
        round(40 * t * t),
        round(45 * t ** 3),
    ]
    return [b["BoatID"] for b in BOATS], w


DOCK_TICKET_LEVELS = 60
REBUILD_EVERY = 12  # the ticket track stops at levels 12, 24, 36, 48 until the dock is rebuilt
DOCK_MULT = [1.0, 40.0, 3.0e4]
DOCK_REBUILD_NEED = [[3, 7, 11, 16], [9, 13, 18, 23], [17, 22, 27, 32]]

# The rate model leaves out how the chain of docks and parks compounds, so the real economy
# grows about twice as fast from the second park on. Every dock and park cost column grows by
# this further factor a level to make up for it; the player-level fit runs on the costs
# without it, the economy the model does describe (see Economy).
CHAIN_COST_GROWTH = 1.045


def chain_cost(level, extra):
    """The further growth of a dock or park cost at a level (1 at level 1)."""
    return extra ** (level - 1)


def dock_rows(index, extra=CHAIN_COST_GROWTH):
    mult = DOCK_MULT[index]
    rows = []
    for l in range(1, DOCK_TICKET_LEVELS + 1):
        rebuilds_passed = (l - 1) // REBUILD_EVERY
        point = 1 if l % REBUILD_EVERY == 0 and l < DOCK_TICKET_LEVELS else 0
        need_index = min(rebuilds_passed, len(DOCK_REBUILD_NEED[index]) - 1)
        # A rebuild lifts the ticket by half on top of the usual step.
        price = 4 * mult * 1.115 ** (l - 1) * 1.5 ** rebuilds_passed
        rows.append({
            "Level": l,
            "BoothSpeedLevel": big(30 * mult * 1.5 ** (l - 1) * chain_cost(l, extra)),
            "BoothSpeed": max(250, int(round(2500 * 0.955 ** (l - 1)))),
            "RebuildLevel": rebuilds_passed,
            "TicketLevel": big(25 * mult * 1.24 ** (l - 1) * chain_cost(l, extra)),
            "TicketPrice": big(price),
            "RebuildPoint": point,
            "RebuildNeedLevel": DOCK_REBUILD_NEED[index][need_index],
        })
    return rows


# ----------------------------------------------------------------------------------------
# Parks
PARK_LEVELS = 100
PARK_MULT = [1.0, 120.0, 1.0e6, 2.0e10]
PARK_UNLOCK_LEVEL = [1, 5, 14, 24]
# The last park builds in 10 minutes: while it builds, the older parks' tracks are so dear that
# a longer build leaves a player with nothing to buy for over ten minutes.
PARK_UNLOCK_TIME = [0, 90000, 600000, 600000]
PARK_UNLOCK_GOLD = [0, 8.0e3, 2.0e8, 5.0e12]
PARK_PLAY_TIME = [[8000, 9000, 10000, 11000], [10000, 11000, 12000, 13000],
                  [12000, 13000, 14000, 15000], [14000, 15000, 16000, 17000]]
SEAT_LEVELS = 40       # the seat track ends at level 40
VOLUME_LEVELS = 30     # the tower and queue tracks end at level 30
STAGE_BOUNDS = [8, 16, 24, 10 ** 6]  # seat counts that end each attraction stage


def seat_count(l):
    return 4 + (l - 1) // 2 * 1 + (l - 1) // 4


def park_stage(seats):
    for i, bound in enumerate(STAGE_BOUNDS):
        if seats < bound:
            return i
    return len(STAGE_BOUNDS) - 1


def park_rows(index, extra=CHAIN_COST_GROWTH):
    mult = PARK_MULT[index]
    rows = []
    for l in range(1, PARK_LEVELS + 1):
        g = chain_cost(l, extra)
        seats = seat_count(l)
        in_seat = l <= SEAT_LEVELS
        in_volume = l <= VOLUME_LEVELS
        rows.append({
            "Level": l,
            "TicketLevel": big(30 * mult * 1.2 ** (l - 1) * g),
            "TicketPrice": big(7 * mult * 1.12 ** (l - 1)),
            "SpeedLevel": big(60 * mult * 1.45 ** (l - 1) * g),
            "Speed": int(round(4 * (l - 1))),
            "SeatLevel": big(150 * mult * 1.9 ** (l - 1) * g) if in_seat else "-1",
            "SeatCount": seats if in_seat else -1,
            "ParkStep": park_stage(seats) if in_seat else -1,
            "Add": 5 * (l - 1) if in_seat else -1,
            "FrequencyLevel": big(45 * mult * 1.5 ** (l - 1) * g),
            "FreSpeed": int(round(3 * (l - 1))),
            "TowerVolumeLevel": big(80 * mult * 1.7 ** (l - 1) * g) if in_volume else "-1",
            "TowerVolume": 6 + 2 * (l - 1) if in_volume else -1,
            "QueueVolumeLevel": big(70 * mult * 1.7 ** (l - 1) * g) if in_volume else "-1",
            "QueueVolume": 8 + 3 * (l - 1) if in_volume else -1,
        })
    return rows


def park_base_rows():
    rows = []
    for i, pid in enumerate(PARK_IDS):
        rows.append({
            "ParkID": pid,
            "CreatTime": PARK_UNLOCK_TIME[i],
            "ToStartQueuePoint": 0,
            "ToQueueTime": 5000,
            "QueueSpacing": 400,
            "ToTowerTime": 4000 + 1000 * i,
            "TowerSpacing": 300,
            "SingleSeatCount": 1,
            "PlayTime": PARK_PLAY_TIME[i],
            "UnlockGold": big(PARK_UNLOCK_GOLD[i]),
            "Locked": 0 if i == 0 else 1,
            "UnlockLevel": PARK_UNLOCK_LEVEL[i],
            "UnlockTime": PARK_UNLOCK_TIME[i],
            "UnlockAdTime": [PARK_UNLOCK_TIME[i] // 4] * (3 if i else 0),
        })
    return rows


# ----------------------------------------------------------------------------------------
# Managers and decorations, one table per place
PLACE_MULT = {PORT_ID: 1.0, 101001: 1.0, 101002: 120.0, 101003: 1.0e6, 101004: 2.0e10}
PLACE_OPEN_LEVEL = {PORT_ID: 1, 101001: 1, 101002: 5, 101003: 14, 101004: 24}
MANAGERS = [  # id, buff type, bonus when hired, hired with gold (cost factor) or ads (count)
    (1, 0, 25, ("gold", 2000)),
    (2, 1, 20, ("ad", 2)),
    (3, 2, 15, ("gold", 6000)),
    (4, 0, 40, ("ad", 4)),
]


def manager_rows(place):
    rows = []
    for mid, buff, bonus, (kind, amount) in MANAGERS:
        rows.append({
            "ID": mid,
            "BuffType": buff,
            "BuffNum": [0, bonus],
            "Model": 105000 + mid,
            "UpgradeType": 0 if kind == "gold" else 1,
            "Consume": big(amount * PLACE_MULT[place]) if kind == "gold" else str(amount),
            "BuffTime": 300000,
            "LimitBuffTime": bonus * 2 + 10,
        })
    return rows


DECORATIONS = [  # type, reward type, bonus per level, first cost, unlock offset
    (0, 0, 5, 300, 2),    # balloon: faster walking
    (1, 1, 6, 800, 3),    # ice-cream car: more gold per ticket
    (2, 2, 3, 500, 4),    # vending box: more queue places
    (3, 3, 5, 1500, 6),   # hot-air balloon: faster booth and ride
]
DECORATION_LEVELS = 10


def decoration_rows(place):
    rows = []
    for dtype, rtype, step, cost, offset in DECORATIONS:
        rows.append({
            "DecorationType": dtype,
            "RewardType": rtype,
            "RewardNum": [step * k for k in range(DECORATION_LEVELS + 1)],
            "NeedGold": [big(cost * PLACE_MULT[place] * 3.0 ** k)
                         for k in range(DECORATION_LEVELS + 1)],
            "UnlockLevel": PLACE_OPEN_LEVEL[place] + offset,
        })
    return rows


# ----------------------------------------------------------------------------------------
# Player levels: reached at scheduled times (minutes) interpolated geometrically between
# anchors, set against the auto-player's measurement (the real game reaches levels 14 and 24 at
# about 0.96 and 0.88 of the model's times): park 101003 opens at about two and a half hours,
# the last park at about five; later levels keep stretching.
PLAYER_LEVELS = 60
ANCHORS = [(1, 0.0), (2, 1.2), (5, 11.0), (14, 150.0), (24, 345.0), (40, 900.0),
           (PLAYER_LEVELS + 1, 2400.0)]


def schedule_minutes(level):
    for (l0, t0), (l1, t1) in zip(ANCHORS, ANCHORS[1:]):
        if l0 <= level <= l1:
            if t0 == 0:
                return t1 * (level - l0) / (l1 - l0)
            return t0 * (t1 / t0) ** ((level - l0) / (l1 - l0))
    raise ValueError(level)


class Track:
    def __init__(self, costs, level=1, cap=None):
        self.costs = costs  # costs[k-1] = cost of leaving level k
        self.level = level
        self.cap = cap

    def max_level(self):
        return len(self.costs) if self.cap is None else min(self.cap, len(self.costs))

    def cost(self):
        return self.costs[self.level - 1] if self.level < self.max_level() else None


def parse_big(text):
    body = text.strip("{}")
    unit, value = body.split(",")
    index = int(unit) if unit.isdigit() else UNITS.index(unit[1:])
    return float(value) * 1000 ** index


FIRST_DOCK_GOLD = 10  # seconds from the start to the first ticket at the booth
FIRST_PARK_GOLD = 35  # seconds to the first rider of the first park


class Economy:
    """A rate model of the economy: steady flows instead of single visitors. It prices the
    docks and parks without the chain's further cost growth, which stands in for what the
    model leaves out."""

    def __init__(self):
        self.port = {
            "speed": Track(BOAT_SPEED_COST),
            "size": Track(BOAT_SIZE_COST),
            "dock": Track(DOCK_COST),
        }
        self.docks = []
        self.dock_tables = [dock_rows(i, extra=1.0) for i in range(3)]
        self.parks = []
        self.park_tables = [park_rows(i, extra=1.0) for i in range(4)]
        self.managers = {}
        self.level = 1
        self.gold = 500.0
        self.exp = 0.0
        self.open_dock(0)
        self.open_park(0)

    def open_dock(self, index):
        rows = self.dock_tables[index]
        booth = Track([parse_big(r["BoothSpeedLevel"]) for r in rows], cap=REBUILD_EVERY)
        ticket = Track([parse_big(r["TicketLevel"]) for r in rows], cap=REBUILD_EVERY)
        self.docks.append({"index": index, "booth": booth, "ticket": ticket, "rebuilds": 0})

    def open_park(self, index):
        rows = self.park_tables[index]

        def col(name):
            return [parse_big(r[name]) for r in rows if r[name] != "-1"]

        park = {"index": index}
        for key, name in [("ticket", "TicketLevel"), ("speed", "SpeedLevel"),
                          ("seat", "SeatLevel"), ("freq", "FrequencyLevel"),
                          ("tower", "TowerVolumeLevel"), ("queue", "QueueVolumeLevel")]:
            park[key] = Track(col(name))
        self.parks.append(park)
        place = PARK_IDS[index]
        self.managers[place] = {"earn": 1.0, "reduce": 1.0, "hired": set()}
        if index == 0:
            self.managers[PORT_ID] = {"earn": 1.0, "reduce": 1.0, "hired": set()}

    def visitors_per_second(self):
        """Visitors the docks sell tickets to, per second, and the dock income."""
        speed = BOAT_SPEED[self.port["speed"].level - 1]
        models, weights = boat_weights(self.port["size"].level)
        lengths = dock_lengths(self.port["dock"].level)
        total_visitors, income = 0.0, 0.0
        for dock in self.docks:
            length = lengths[dock["index"]]
            usable = [b for b, w in zip(BOATS, weights)
                      if b["NeedParkingSpace"] <= (1 if length < 5 else length) and w > 0]
            wsum = sum(w for b, w in zip(BOATS, weights) if b in usable) or 1
            seats = sum(b["MaxSeat"] * w for b, w in zip(BOATS, weights) if b in usable) / wsum
            boats_per_s = min(1000.0 / speed, 2 * length / (5.0 + 0.3 * seats))
            supply = min(boats_per_s * seats, 3.3)
            row = self.dock_tables[dock["index"]][dock["booth"].level - 1]
            booth = 1000.0 / row["BoothSpeed"]
            rate = min(supply, booth)
            price = parse_big(self.dock_tables[dock["index"]][dock["ticket"].level - 1]
                              ["TicketPrice"])
            income += rate * price * self.managers[PORT_ID]["earn"]
            total_visitors += rate
        return total_visitors, income

    def income(self, t=None):
        visitors, income = self.visitors_per_second()
        # At the start the first visitors are still on their way: a boat sails 5 s and queues
        # for the booth, then the transporter takes 15 s and the park's line a while longer.
        if t is not None and t < FIRST_DOCK_GOLD:
            return 0.0
        if t is not None and t < FIRST_PARK_GOLD:
            return income
        for park in self.parks:
            rows = self.park_tables[park["index"]]
            base = park_base_rows()[park["index"]]
            r = rows[park["seat"].level - 1]
            seats = r["SeatCount"]
            play = base["PlayTime"][r["ParkStep"]] / (1 + rows[park["speed"].level - 1]["Speed"]
                                                      / 100) / 1000
            ride = seats / (play + 0.35 * seats)
            room = rows[park["tower"].level - 1]["TowerVolume"] + \
                rows[park["queue"].level - 1]["QueueVolume"]
            walk = 1 + rows[park["freq"].level - 1]["FreSpeed"] / 400
            capacity = ride * min(1.0, room / (1.5 * seats)) * walk
            riders = min(visitors, capacity)
            price = parse_big(rows[park["ticket"].level - 1]["TicketPrice"]) * (1 + r["Add"] / 100)
            income += riders * price * self.managers[PARK_IDS[park["index"]]]["earn"]
        return income

    def options(self):
        """(cost, action) for every purchase the bot could make now."""
        out = []
        reduce = self.managers[PORT_ID]["reduce"]
        for key, track in self.port.items():
            if track.cost() is not None:
                out.append((track.cost() * reduce, ("port", key)))
        for i, dock in enumerate(self.docks):
            for key in ("booth", "ticket"):
                if dock[key].cost() is not None:
                    out.append((dock[key].cost() * reduce, ("dock", i, key)))
        for i, park in enumerate(self.parks):
            red = self.managers[PARK_IDS[park["index"]]]["reduce"]
            for key in ("ticket", "speed", "seat", "freq", "tower", "queue"):
                if park[key].cost() is not None:
                    out.append((park[key].cost() * red, ("park", i, key)))
        for place, state in self.managers.items():
            for mid, buff, bonus, (kind, amount) in MANAGERS:
                if kind == "gold" and mid not in state["hired"]:
                    out.append((amount * PLACE_MULT[place], ("manager", place, mid, buff, bonus)))
        return out

    def buy(self, action):
        kind = action[0]
        if kind == "port":
            track = self.port[action[1]]
            track.level += 1
            if action[1] == "dock":
                lengths = dock_lengths(track.level)
                while len(self.docks) < 3 and lengths[len(self.docks)] > 0:
                    self.open_dock(len(self.docks))
        elif kind == "dock":
            self.docks[action[1]][action[2]].level += 1
        elif kind == "park":
            self.parks[action[1]][action[2]].level += 1
        else:
            _, place, mid, buff, bonus = action
            state = self.managers[place]
            state["hired"].add(mid)
            if buff == 0:
                state["earn"] += bonus / 100
            elif buff == 2:
                state["reduce"] -= bonus / 100

    def rebuild_docks(self):
        for dock in self.docks:
            rows = self.dock_tables[dock["index"]]
            ticket = dock["ticket"]
            at_point = rows[ticket.level - 1]["RebuildPoint"] == 1 and ticket.level == ticket.cap
            if at_point and self.level >= rows[ticket.level - 1]["RebuildNeedLevel"]:
                dock["rebuilds"] += 1
                dock["booth"].level = dock["booth"].cap + 1
                ticket.level += 1
                next_cap = (dock["rebuilds"] + 1) * REBUILD_EVERY
                cap = next_cap if next_cap < DOCK_TICKET_LEVELS else None
                dock["booth"].cap = cap
                ticket.cap = cap


def simulate():
    """Runs the model for the whole schedule; returns player rows, milestones and the longest
    wait without an affordable purchase before the last park opens."""
    eco = Economy()
    need, reward = [], []
    milestones = {}
    incomes = {}
    level_due = [schedule_minutes(l) * 60 for l in range(1, PLAYER_LEVELS + 2)]
    building = None
    longest_wait, last_purchase = 0.0, 0.0
    t = 0
    end = level_due[PLAYER_LEVELS] + 60
    while t < end and eco.level <= PLAYER_LEVELS:
        t += 1
        earned = eco.income(t)
        eco.gold += earned
        eco.exp += earned
        # The bot buys everything it can afford, cheapest first, one pass per second.
        bought = False
        for cost, action in sorted(eco.options(), key=lambda o: o[0]):
            if eco.gold > cost:
                eco.gold -= cost
                eco.buy(action)
                bought = True
        if bought:
            last_purchase = t
        if len(eco.parks) < 4:
            longest_wait = max(longest_wait, t - last_purchase)
        eco.rebuild_docks()
        if len(eco.docks) >= 2 and "dock2" not in milestones:
            milestones["dock2"] = t
        # Level-up when the schedule says so: the need is the experience gathered meanwhile.
        floor = need[-1] * 1.05 if need else 100.0
        if t >= level_due[eco.level] and eco.exp * 0.98 >= floor:
            need.append(eco.exp * 0.98)
            reward.append(max(earned * 60, 50.0))
            eco.gold += reward[-1]
            eco.exp = 0.0
            eco.level += 1
            milestones["level%d" % eco.level] = t
        nxt = len(eco.parks)
        if nxt < 4:
            base = park_base_rows()[nxt]
            if building is None and eco.level >= base["UnlockLevel"]:
                if "ready%d" % PARK_IDS[nxt] not in milestones:
                    milestones["ready%d" % PARK_IDS[nxt]] = t
                    incomes["ready%d" % PARK_IDS[nxt]] = earned
                if eco.gold > parse_big(base["UnlockGold"]):
                    building = t
            if building is not None and t - building >= base["UnlockTime"] / 1000:
                eco.open_park(nxt)
                milestones["park%d" % PARK_IDS[nxt]] = t
                building = None
    while len(need) < PLAYER_LEVELS:
        need.append(need[-1] * 1.4)
        reward.append(reward[-1] * 1.4)
    milestones["income_end"] = eco.income()
    return need, reward, milestones, longest_wait, incomes


def write(folder, name, rows):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


def task_tables(level_rewards):
    groups, tables = [], []
    # The first two groups ask for free gifts (the wheel's free spin, the sign-in), not videos:
    # groups are done in order, so a player who watches none still opens two boxes.
    plans = [
        [("targetLevel", 2), ("finishBoat", 10), ("freeBoxTimes", 1), ("goldCounter", 2000)],
        [("targetLevel", 4), ("finishBoat", 60), ("freeBoxTimes", 2), ("goldCounter", 5e4)],
        [("targetLevel", 6), ("finishBoat", 200), ("targetAdTimes", 5), ("goldCounter", 2e6)],
        [("targetLevel", 10), ("finishBoat", 600), ("speedAdTimes", 3), ("goldCounter", 1e8)],
        [("targetLevel", 15), ("finishBoat", 1500), ("targetAdTimes", 15), ("goldCounter", 1e11)],
    ]
    for g, plan in enumerate(plans, start=1):
        # A worker reward is always one worker, so its amount says one.
        worker = g % 2 == 0
        groups.append({"GroupId": g, "RewardType": "worker" if worker else "diamond",
                       "RewardGold": "{0,0}", "RewardNum": 1 if worker else 20 * g,
                       "Icon": "TaskBox", "LocalKey": "Task.Group", "Msg": ""})
        rows = []
        for i, (kind, target) in enumerate(plan, start=1):
            gold_task = kind == "goldCounter"
            # A gold reward pays what the level-up at the group's level pays: rewards far above
            # it would carry a new player through several levels at once.
            level = plan[0][1]
            rows.append({
                "TaskID": i, "TaskType": kind, "Icon": "Task_" + kind,
                "TargetGold": big(target) if gold_task else "{0,0}",
                "TargetCount": 0 if gold_task else int(target),
                "RewardType": "gold" if i % 2 else "diamond",
                "RewardGold": big(level_rewards[level - 1]) if i % 2 else "{0,0}",
                "RewardNum": 0 if i % 2 else 5 * g,
                "LocalKey": "Task." + kind, "Msg": 0,
            })
        tables.append(rows)
    return groups, tables


def main():
    check = "--check" in sys.argv
    need, reward, milestones, wait, incomes = simulate()
    for key in sorted(milestones, key=lambda k: milestones[k] if k != "income_end" else 1e18):
        value = milestones[key]
        if key == "income_end":
            print("income at the end: %s gold/s" % big(value))
        else:
            extra = ""
            if key in incomes:
                extra = "  (income %s gold/s)" % big(incomes[key])
            print("%-12s %7.1f min%s" % (key, value / 60, extra))
    print("longest wait without a purchase before the last park: %.1f min" % (wait / 60))
    if check:
        return

    write(GAME, "OVPortConfig", [{
        "Level": l,
        "BoatSpeedLevel": big(BOAT_SPEED_COST[l - 1]),
        "BoatSpeed": BOAT_SPEED[l - 1],
        "BoatSizeLevel": big(BOAT_SIZE_COST[l - 1]) if l <= BOAT_SIZE_LEVELS else "-1",
        "BoatSize": l if l <= BOAT_SIZE_LEVELS else -1,
        "DockLevel": big(DOCK_COST[l - 1]) if l <= DOCK_LEVELS else "-1",
        "DockLength": sum(dock_lengths(l)) if l <= DOCK_LEVELS else -1,
    } for l in range(1, PORT_LEVELS + 1)])
    for i, dock in enumerate(DOCK_IDS):
        write(GAME, "OVDockConfig%d" % dock, dock_rows(i))
    write(GAME, "OVBoatConfig", BOATS)
    write(GAME, "OVBoatWeightConfig", [
        {"Level": l, "Models": boat_weights(l)[0], "Weight": boat_weights(l)[1]}
        for l in range(1, BOAT_SIZE_LEVELS + 1)])
    write(GAME, "OVParkBaseConfig", park_base_rows())
    for i, park in enumerate(PARK_IDS):
        write(GAME, "OVParkConfig%d" % park, park_rows(i))
    write(GAME, "OVParkSenceConfig", [{"ParkID": p, "MaxSeat": STAGE_BOUNDS[:3] + [1000]}
                                      for p in PARK_IDS])
    for place in PLACES:
        write(GAME, "OVManager%d" % place, manager_rows(place))
        write(GAME, "Decoration%d" % place, decoration_rows(place))
    write(GAME, "OVPlayerConfig", [
        {"Level": l, "NeedLv": big(need[l - 1]), "GoldReward": big(reward[l - 1])}
        for l in range(1, PLAYER_LEVELS + 1)])
    write(GAME, "FlutterPropConfig", [
        {"Level": l, "GoldReward": big(reward[l - 1] * 1.5)} for l in range(1, PLAYER_LEVELS + 1)])
    write(GAME, "RotaryTableConfig", [
        {"ID": 1, "RewardType": 0, "GoldReward": "2", "Icon": "Rotary_gold", "Weight": 30},
        {"ID": 2, "RewardType": 1, "GoldReward": "10", "Icon": "Rotary_diamond", "Weight": 20},
        {"ID": 3, "RewardType": 2, "GoldReward": "300000", "Icon": "Rotary_speed", "Weight": 15},
        {"ID": 4, "RewardType": 0, "GoldReward": "5", "Icon": "Rotary_gold2", "Weight": 15},
        {"ID": 5, "RewardType": 3, "GoldReward": "600000", "Icon": "Rotary_time", "Weight": 10},
        {"ID": 6, "RewardType": 1, "GoldReward": "50", "Icon": "Rotary_diamond2", "Weight": 10},
    ])
    write(GAME, "SigninConfig", [
        {"Day": 0, "RewardType": "gold", "RewardNum": "{0,500}", "RewardCount": 0},
        {"Day": 1, "RewardType": "diamond", "RewardNum": "{0,0}", "RewardCount": 10},
        {"Day": 2, "RewardType": "gold", "RewardNum": "{tK,20}", "RewardCount": 0},
        {"Day": 3, "RewardType": "diamond", "RewardNum": "{0,0}", "RewardCount": 20},
        {"Day": 4, "RewardType": "gold", "RewardNum": "{tM,1}", "RewardCount": 0},
        {"Day": 5, "RewardType": "diamond", "RewardNum": "{0,0}", "RewardCount": 30},
        {"Day": 6, "RewardType": "worker", "RewardNum": "{0,0}", "RewardCount": 0},
    ])
    groups, tables = task_tables(reward)
    write(TASK, "TaskGroupConfig", groups)
    for g, rows in enumerate(tables, start=1):
        write(TASK, "TaskConfig%d" % g, rows)


if __name__ == "__main__":
    main()
