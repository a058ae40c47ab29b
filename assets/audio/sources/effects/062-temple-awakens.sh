at 0 -3 hiss 19.5 45 320 + tremolo 0.67 45
at 0.3 -9 clatter 19 170 280
every 2 1.5 12 -2 thud 90 0.5
at 12 -9 notes 7.5 52 0.5 "[D,A,D]12"
echoing 65
level -3
