at 0 0 notes 1.7 75 0.15 "[df_b]2 z [df_b]6"
at 0.4 -14 hiss 1.1 1500 6000
echoing 60
level -3
