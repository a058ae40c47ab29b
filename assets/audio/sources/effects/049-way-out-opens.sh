at 0 -2 metal 450 0.2
at 0.1 -9 creak 0.6 50 100 540
at 0.25 0 ring 2.2 46 0.065 "F A c f a c' f'"
at 0.4 -8 notes 1.9 49 0.2 "[FAcg]6"
echoing 50
