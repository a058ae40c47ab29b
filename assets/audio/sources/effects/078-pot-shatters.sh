at 0 0 wood 640 0.12
at 0 -4 puff 0.25 1200 8000
at 0.02 -1 clatter 0.7 90 2500
echoing 45
