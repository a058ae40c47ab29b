at 0 -1 wood 205 0.18
at 0.08 -7 creak 0.6 35 75 420
at 0.3 -7 swish 2.4 300 1800 + equalizer 700 9q 12
at 0.5 0 ring 2.2 25 0.1 "D, A, D ^F A d"
echoing 40
