# The host bridge's build settings: the phone host's activity class, its name as the native
# interface mangles it into exported function names, and the JDK for the JNI backend and its
# test (optional: without a JDK the JNI backend is not built).
set(TIDEWICK_HOST_CLASS "org/tidewick/bingo/TidewickActivity" CACHE STRING
  "Fully qualified class of the phone host activity, in the form org/example/Host")

# tidewick_jni_mangle(CLASS OUT): the native-interface mangling of a class name
# ("_" -> "_1", "$" -> "_00024", "/" or "." -> "_"); other characters are refused.
function(tidewick_jni_mangle class out)
  if(NOT class MATCHES "^[A-Za-z_$][A-Za-z0-9_$./]*$")
    message(FATAL_ERROR "TIDEWICK_HOST_CLASS: not a plain class name: ${class}")
  endif()
  string(REPLACE "_" "_1" mangled "${class}")
  string(REPLACE "$" "_00024" mangled "${mangled}")
  string(REGEX REPLACE "[./]" "_" mangled "${mangled}")
  set(${out} "${mangled}" PARENT_SCOPE)
endfunction()

string(REPLACE "." "/" TIDEWICK_HOST_CLASS_SLASHED "${TIDEWICK_HOST_CLASS}")
tidewick_jni_mangle("${TIDEWICK_HOST_CLASS_SLASHED}" TIDEWICK_HOST_CLASS_MANGLED)

# Debian's default JDK first, so that another JDK on the machine does not get picked.
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/default-java)
  set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
find_package(JNI COMPONENTS JVM)
find_package(Java COMPONENTS Development)
