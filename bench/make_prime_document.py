#!/usr/bin/env python3
"""Writes the large-document benchmark's inputs: the 10,000 largest primes below 2^31, in
increasing order, as a document of 1,000 calculations of ten primes each with all four
operations ticked (DOCUMENT), and as one number a line for `factor` (NUMBERS)."""
import sys


def is_prime(n):
    # Miller-Rabin with the bases 2, 3, 5 and 7 decides every n below 3,215,031,751.
    if n < 2:
        return False
    for p in (2, 3, 5, 7):
        if n % p == 0:
            return n == p
    d, s = n - 1, 0
    while d % 2 == 0:
        d, s = d // 2, s + 1
    for a in (2, 3, 5, 7):
        x = pow(a, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def main():
    document, numbers = sys.argv[1], sys.argv[2]
    primes = []
    n = 2**31 - 1
    while len(primes) < 10000:
        if is_prime(n):
            primes.append(n)
        n -= 1
    primes.reverse()
    lines = ["1000"]
    for calculation in range(1000):
        lines.append(str(calculation + 1))
        lines.extend(str(p) for p in primes[calculation * 10:calculation * 10 + 10])
        lines.append("SSSS")
    with open(document, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))
    with open(numbers, "w") as f:
        f.write("".join(f"{p}\n" for p in primes))


if __name__ == "__main__":
    main()
