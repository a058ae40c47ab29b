at 0 -3 click 1100
at 0.12 0 thud 65 0.9
at 0.15 -3 clatter 2.6 150 320
at 0.15 -3 puff 3 40 600
at 0.5 -4 notes 2.6 43 0.4 "D, _D, _A,,3"
echoing 65
