# Read by ctest each time it runs the tests: MonkeyTest's time limit follows the number of events
# that TENFRAME_MONKEY_EVENTS asks for, by the rule that MonkeyTest gives Qt Test's own limit
# for its test function: 15 ms an event (some three times what the sanitizer build takes), at
# least five minutes, the suite's 20000 events where no number is read. ctest waits half a
# minute longer, so that a run that hangs is stopped by Qt Test, which names the function and
# shows where it stood.
set(monkey_events 20000)
string(STRIP "$ENV{TENFRAME_MONKEY_EVENTS}" monkey_asked)
if(monkey_asked MATCHES "^[+]?0*([0-9]+)$")
  set(monkey_events "${CMAKE_MATCH_1}")
endif()
string(LENGTH "${monkey_events}" monkey_digits)
# Qt Test's limit is a number of milliseconds that an int holds.
set(monkey_seconds 2147484)
if(monkey_digits LESS 13)
  math(EXPR monkey_seconds "(${monkey_events} * 15 + 999) / 1000")
  if(monkey_seconds GREATER 2147484)
    set(monkey_seconds 2147484)
  elseif(monkey_seconds LESS 300)
    set(monkey_seconds 300)
  endif()
endif()
math(EXPR monkey_seconds "${monkey_seconds} + 30")
set_tests_properties(MonkeyTest PROPERTIES TIMEOUT ${monkey_seconds})
