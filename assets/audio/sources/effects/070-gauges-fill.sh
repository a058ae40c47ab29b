at 0 -4 jingle 0.4 45 1500
at 0.4,1.1,1.4,1.7 -4 drip 950 0.1
at 2 0 bubbles 0.9 110 620
at 3 0 bubbles 0.9 110 900
at 4 0 bubbles 0.9 110 540
at 5 0 bubbles 0.9 110 540
at 6 0 bubbles 0.9 110 420
at 7 0 bubbles 0.9 110 1000
echoing 40
level -3
