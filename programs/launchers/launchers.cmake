# What a program's launcher says in the desktop's menu: a short name from the
# course and test number, and the test's topic as its comment (the tooltip).
set(_course_belarus "Тест по истории Беларуси второй половины XVI — конца XVIII века")
set(_course_world "Тест по всемирной истории Нового времени XVI—XVIII вв.")

set(_launcher_tervalo_1 "История Беларуси: тест 1"
    "${_course_belarus}: Ливонская война, образование Речи Посполитой, государственный строй Речи Посполитой")
set(_topic_marivel_1 "великие географические открытия, утверждение новой культуры, научная картина мира, искусство и литература эпохи Возрождения")
set(_topic_marivel_2 "Реформация в Германии, Реформация и религиозные войны в Европе, революция в Нидерландах")
set(_topic_marivel_3 "экономическое развитие, повседневная жизнь европейцев, государство в XVII—XVIII вв.")
set(_topic_marivel_4 "европейские конфликты и войны, Английская буржуазная революция")
set(_topic_marivel_5 "эпоха Просвещения, европейская литература и искусство XVII—XVIII вв.")
set(_topic_marivel_6 "начало Французской революции, свержение монархии, якобинская диктатура")
set(_topic_marivel_7 "колонизация Северной Америки, война за независимость и образование США, Латинская Америка в XVI—XVIII вв.")
set(_topic_marivel_8 "Российское государство в XVI в., Смутное время, начало правления Романовых")
set(_topic_marivel_9 "эпоха Петра Великого, правление Екатерины II, русская культура XVI—XVIII вв.")
set(_topic_marivel_10 "восточные цивилизации: Япония и Китай")
set(_topic_marivel_11 "Индия, мусульманский мир, Африка")

# Writes <name>.desktop into the build folder from the one template and installs it
# into share/applications.
function(add_launcher name)
    if(DEFINED _launcher_${name})
        list(GET _launcher_${name} 0 LAUNCHER_NAME)
        list(GET _launcher_${name} 1 LAUNCHER_COMMENT)
    elseif(name MATCHES "^marivel_([0-9]+)$" AND DEFINED _topic_${name})
        set(LAUNCHER_NAME "Всемирная история: тест ${CMAKE_MATCH_1}")
        set(LAUNCHER_COMMENT "${_course_world}: ${_topic_${name}}")
    else()
        message(FATAL_ERROR "No launcher texts for ${name}: add them to ${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
    endif()
    set(LAUNCHER_PROGRAM ${name})
    set(file ${PROJECT_BINARY_DIR}/launchers/${name}.desktop)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/history-test.desktop.in ${file} @ONLY)
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endfunction()
