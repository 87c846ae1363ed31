#!/usr/bin/env python3
"""Writes the reference tables that the calculator tests compare against.

Python floats are IEEE doubles with every operation rounded and no fused
multiply-add, so following the program's formulas step by step here gives an
independent account of the exact bits the C++ models must produce. The inputs
are random figures of the kind a player types (whole numbers and numbers with
up to three decimals) inside the ranges the calculators accept.

Run:  python3 tests/reference/make_reference_tables.py > tests/ReferenceTables.inc
"""
import math
import random


def quotient(a, b):
    """IEEE division: a zero divisor gives an infinity or NaN instead of an error."""
    if b != 0 or math.isnan(b):
        return a / b
    if a == 0 or math.isnan(a):
        return math.nan
    return math.copysign(math.inf, a) * math.copysign(1, b)


def efficiency(cr, cd, mp, m, f, s, a, ap, b, ign, dfn):
    r = 1 - ign / 100
    d = dfn / 100
    fd = 1 - d * r
    pm = mp / 100 + 1
    pb = b / 100 + 1
    pa = ap / 100 + 1
    base = (m - f) / pm
    n = 1 - cr / 100
    fc = ((cd / 100 + 1.35) * cr) / 100 + n
    t = (pm * base + f) * 4 + s
    d0 = a * t * pa * pb * fd * fc

    a1 = a + 1
    d_a = a1 * t * pa * pb * fd * fc
    a_ = a1 - 1

    b1 = base + 1
    t_b = (pm * b1 + f) * 4 + s
    d_b = t_b * a_ * pa * pb * fd * fc
    base_ = b1 - 1

    mp1 = mp + 1
    t_p = ((mp1 / 100 + 1) * base_ + f) * 4 + s
    d_p = t_p * a_ * pa * pb * fd * fc
    mp_ = mp1 - 1
    u = (((mp_ / 100 + 1) * base_ + f) * 4 + s) * a_

    cd1 = cd + 1
    fc_up = ((cd1 / 100 + 1.35) * cr) / 100 + n
    d_c = fc_up * (pa * u * pb * fd)
    cd_ = cd1 - 1
    fc_ = ((cd_ / 100 + 1.35) * cr) / 100 + n

    ap1 = ap + 1
    d_ap = (ap1 / 100 + 1) * u * pb * fd * fc_
    ap_ = ap1 - 1
    pa_ = ap_ / 100 + 1

    if ign == 100:
        d_i = d0
    else:
        ign1 = (1 - r * 0.99) * 100
        fd1 = 1 - (1 - ign1 / 100) * d
        d_i = (fd1 * (pa_ * u * pb)) * fc_

    b1_ = b + 1
    d_bo = pa_ * u * (b1_ / 100 + 1) * fd * fc_

    g_a, g_b, g_p = d_a - d0, d_b - d0, d_p - d0
    g_c, g_ap, g_i, g_bo = d_c - d0, d_ap - d0, d_i - d0, d_bo - d0
    return [quotient(g_a, g_b), quotient(g_p, g_b), quotient(g_c, g_p), quotient(g_p, g_a),
            quotient(g_ap, g_p), quotient(g_ap, g_bo), quotient(g_ap, g_i), quotient(g_bo, g_a)]


def attack(stat_attack, main, sub, dmg, final, atk, weapon, job):
    q = stat_attack / (main * 4 + sub)
    q = q / (dmg / 100 + 1)
    q = q / (final / 100 + 1)
    q = q / (atk / 100 + 1)
    q = q / weapon
    q = q / job
    q = q * 100
    return math.ceil(q)


def stat_percent(skill, ap, before, after):
    t = ap * skill
    t = t / 100
    d = after - before
    d = d / t
    d = d * 100
    d = d - 100
    return math.ceil(d)


def typed(rng, low, high):
    """A figure as a player might type it: text and its double."""
    value = rng.uniform(low, high)
    text = str(round(value, rng.choice([0, 0, 1, 2, 3])))
    if text.endswith(".0"):
        text = text[:-2]
    number = float(text)
    if number < low or number > high:
        text = str(low)
        number = float(text)
    return text, number


def efficiency_rows(rng, count):
    rows = []
    while len(rows) < count:
        cr = typed(rng, 0, 100)
        cd = typed(rng, 0, 200)
        mp = typed(rng, 0, 1000)
        m = typed(rng, 1, 150000)
        f = typed(rng, 0, m[1])
        s = typed(rng, 1, 20000)
        a = typed(rng, 1, 10000)
        ap = typed(rng, 0, 500)
        b = typed(rng, 0, 1500)
        dfn = typed(rng, 0, 500)
        floor = (1 - 100 / dfn[1]) * 100 if dfn[1] >= 100 else 0
        ign = typed(rng, math.ceil(floor * 1000) / 1000, 100)
        inputs = [cr, cd, mp, m, f, s, a, ap, b, ign, dfn]
        rows.append((inputs, efficiency(*[x[1] for x in inputs])))
    return rows


WEAPONS = [("태도", 1.34), ("대검", 1.49), ("아대", 1.75), ("너클", 1.7), ("건", 1.5),
           ("석궁", 1.35), ("활", 1.3), ("한손검", 1.2), ("스태프", 1.0)]


def attack_rows(rng, count):
    rows = []
    for _ in range(count):
        inputs = [typed(rng, 1, 99999999), typed(rng, 1, 150000), typed(rng, 1, 20000),
                  typed(rng, 0, 500), typed(rng, 0, 500), typed(rng, 0, 500)]
        weapon, weapon_factor = rng.choice(WEAPONS)
        job, job_factor = rng.choice([("에반", 1.0), ("비숍", 1.2)]) if weapon == "스태프" else ("", 1.0)
        result = attack(*[x[1] for x in inputs], weapon_factor, job_factor)
        rows.append((inputs, weapon_factor, job_factor, result))
    return rows


def stat_percent_rows(rng, count):
    rows = []
    for _ in range(count):
        skill = rng.choice([15, 16])
        ap = typed(rng, 5, 2000)
        before = typed(rng, ap[1], 150000)
        after = typed(rng, before[1], min(152000, before[1] * 1.5 + 10))
        rows.append((skill, [ap, before, after], stat_percent(skill, ap[1], before[1], after[1])))
    return rows


def literal(value):
    """A C++ expression for a double, exact to the bit."""
    if math.isnan(value):
        return "kNan"
    if math.isinf(value):
        return "kInf" if value > 0 else "-kInf"
    return value.hex()


def main():
    rng = random.Random(20261216)
    print("// Written by tests/reference/make_reference_tables.py; do not edit by hand.")
    print("// Inputs as typed; expected results as exact hexadecimal doubles.")
    print()
    print("inline const EfficiencyReference kEfficiencyReference[] = {")
    for inputs, results in efficiency_rows(rng, 200):
        print("    {{%s}, {%s}}," % (", ".join(x[0] for x in inputs), ", ".join(literal(r) for r in results)))
    print("};")
    print()
    print("inline const AttackReference kAttackReference[] = {")
    for inputs, weapon, job, result in attack_rows(rng, 200):
        print("    {{%s}, %r, %r, %d}," % (", ".join(x[0] for x in inputs), weapon, job, result))
    print("};")
    print()
    print("inline const StatPercentReference kStatPercentReference[] = {")
    for skill, inputs, result in stat_percent_rows(rng, 200):
        print("    {%d, {%s}, %d}," % (skill, ", ".join(x[0] for x in inputs), result))
    print("};")


if __name__ == "__main__":
    main()
