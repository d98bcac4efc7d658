#!/usr/bin/env python3
"""Works out generated levels from the shipped content, independently of the game's code.

The golden table in LevelGeneratorTest.cpp was written by this script. Generated levels are keyed by
the level number, so every player past the authored levels sees exactly what this prints; when the
table fails, the generator or the content changed what those players get. Only after a deliberate
change of the content or of the generation rules, run

    python3 tests/data/generated_levels.py

and paste its rows over the table. The random source and the rules are written here from the game's
rules, not from its code, so that the two can check each other.
"""
import json
import os

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
MASK = 0xFFFFFFFF

# Pieces per quantity value, per kind, and the value's name.
QUANTITIES = {
    "Topping": [("None0", 0), ("Min16", 16), ("Medium34", 34), ("Max53", 53)],
    "Jelly": [("None0", 0), ("Max21", 21)],
    "FloatingCube": [("None0", 0), ("Min11", 11), ("Max20", 20)],
}


class Random:
    """The game-wide source: xorshift128 seeded through a 32-bit LCG, multiply-shift integer ranges."""

    def __init__(self):
        self.s = [123456789, 362436069, 521288629, 88675123]

    def init_state(self, seed):
        s = seed & MASK
        self.s = [s]
        for i in range(1, 4):
            s = (1812433253 * (s ^ (s >> 30)) + i) & MASK
            self.s.append(s)
        if not any(self.s):
            self.s[0] = 1

    def next_bits(self):
        t = (self.s[0] ^ (self.s[0] << 11)) & MASK
        s3 = self.s[3]
        self.s = self.s[1:] + [(s3 ^ (s3 >> 19) ^ t ^ (t >> 8)) & MASK]
        return self.s[3]

    def range(self, lo, hi):
        if hi <= lo:
            return lo
        return lo + ((self.next_bits() * (hi - lo)) >> 32)


def load():
    with open(os.path.join(CONTENT, "ingredients.json")) as f:
        ingredients = json.load(f)["AllIngredients"]
    with open(os.path.join(CONTENT, "recipes.json")) as f:
        recipes = json.load(f)["FluidRecipes"]
    kind = {i["Name"]: i["Type"] for i in ingredients}
    return ingredients, recipes, kind


def generate_level(rng, ingredients, recipes, kind, authorized):
    of = lambda k: [i["Name"] for i in ingredients if i["Type"] == k]
    level = {"Toppings": 0, "ToppingsIngredients": [], "Jellies": 0, "JelliesIngredients": [],
             "FloatingCubes": 0, "FloatingCubesIngredients": []}
    candidates = []
    while not candidates:
        recipe = recipes[rng.range(0, len(recipes) - 1)]  # never the last recipe
        level["FluidRecipe"] = recipe["Name"]
        line_up = of("Fluid")
        candidates = list(authorized) if authorized is not None else of("Topping") + of("Jelly")
        for excluded in recipe.get("IncompatibleIngredients", []):
            if excluded in candidates:
                candidates.remove(excluded)
    extras = min(rng.range(0, 3), len(candidates))
    for _ in range(extras):
        if not candidates:
            continue
        extra = candidates.pop(rng.range(0, len(candidates)))
        quantity = rng.range(1, len(QUANTITIES[kind[extra]]))
        line_up.append(extra)
        if kind[extra] == "Jelly":
            level["JelliesIngredients"].append(extra)
            level["Jellies"] = quantity
            candidates = [c for c in candidates if kind[c] != "Jelly"]
        else:
            level["ToppingsIngredients"].append(extra)
            level["Toppings"] = quantity
    if authorized is None:
        while len(line_up) < 5:
            line_up.append(candidates.pop(rng.range(0, len(candidates))))
    cubes = of("FloatingCube")
    cube = cubes[rng.range(0, len(cubes))]
    line_up.append(cube)
    quantity = rng.range(0, len(QUANTITIES["FloatingCube"]))
    if quantity > 0:
        level["FloatingCubesIngredients"].append(cube)
        level["FloatingCubes"] = quantity
    level["UIIngredients"] = line_up
    return level


def seed(level, factor):
    s = (level * factor) & MASK
    return s - (1 << 32) if s >= 1 << 31 else s


def describe(level, line_up):
    parts = [level["FluidRecipe"]]
    for k, field in (("Topping", "Toppings"), ("Jelly", "Jellies"), ("FloatingCube", "FloatingCubes")):
        if level[field + "Ingredients"] or level[field]:
            name, pieces = QUANTITIES[k][level[field]]
            parts.append("%s %s=%d %s" % (field, name, pieces, ", ".join(level[field + "Ingredients"])))
    parts.append("line-up " + ", ".join(line_up))
    return " | ".join(parts)


def normal(rng, content, n):
    rng.init_state(seed(n, 14))
    level = generate_level(rng, *content, None)
    return [describe(level, level["UIIngredients"])], rng.range(0, 1 << 30)


def boss(rng, content, n):
    _, _, kind = content
    rng.init_state(seed(n, 9876))
    first = generate_level(rng, *content, None)
    line_up = first["UIIngredients"]
    authorized = [i for i in line_up if kind[i] in ("Jelly", "Topping")]
    rows = [describe(first, line_up)]
    for _ in range(2):
        sub = generate_level(rng, *content, authorized)
        # The player can pour only the line-up's cube: the target asks for that one.
        if sub["FloatingCubesIngredients"]:
            sub["FloatingCubesIngredients"] = [line_up[-1]]
        rows.append(describe(sub, line_up))
    return rows, rng.range(0, 1 << 30)


# The first generated number of each list, a few later ones, and numbers whose seed wraps past 2^31.
NORMAL = [24, 25, 31, 100, 4321, 153391690, 2147483647]
BOSS = [3, 4, 77, 217449]


def main():
    content = load()
    rng = Random()
    for kind, numbers, make in (("Normal", NORMAL, normal), ("Boss", BOSS, boss)):
        for n in numbers:
            rows, after = make(rng, content, n)
            print("    {%s, %d, {%s}, %d}," % (
                "false" if kind == "Normal" else "true", n, ",\n      ".join('"%s"' % r for r in rows), after))


if __name__ == "__main__":
    main()
