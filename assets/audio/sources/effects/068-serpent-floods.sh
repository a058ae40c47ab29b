at 0 -2 creak 1.1 60 30 190
at 0.12 -2 thud 65 0.9
at 0.3 0 swish 3 120 5000
at 0.7 -5 bubbles 2.6 110 520
at 0.5 -5 notes 2.6 43 0.4 "D, _D, _A,,3"
echoing 65
