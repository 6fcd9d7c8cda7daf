<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>Название этого звука в настройках звуков рабочего стола: щелчок одной передвинутой костяшки счётов</translatorcomment>
        <translation>Щелчок костяшки</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>Имя подписи с цифрой под каждой спицей, его читает экранный диктор; %1 — номер спицы справа (спица 1 — единицы)</translatorcomment>
        <translation>Спица %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>Описание подписи с цифрой, его читает экранный диктор</translatorcomment>
        <translation>Значение спицы %1, считая справа</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>Имя поля, на котором нарисованы счёты, его читает экранный диктор</translatorcomment>
        <translation>Счёты</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>Кнопка сбоку: прячет цифры под спицами, чтобы ученик учился читать число по костяшкам. На кнопке две короткие строки; у каждой кнопки своя буква</translatorcomment>
        <translation>&amp;Скрыть
ответы</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>Кнопка сбоку: снова показывает цифры под спицами</translatorcomment>
        <translation>&amp;Показать
ответы</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>Кнопка сбоку: показывает спицы и сумму в шестнадцатеричной системе, то есть по основанию 16</translatorcomment>
        <translation>&amp;Основание
16</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>Кнопка сбоку, видна в шестнадцатеричном режиме: возвращает десятичную систему (основание 10)</translatorcomment>
        <translation>Ос&amp;нование
10</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>Маленькая кнопка: новые счёты, все костяшки на своих местах. Помещается одно короткое слово</translatorcomment>
        <translation>&amp;Заново</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>Маленькая кнопка: прощается и закрывает программу. Помещается одно короткое слово</translatorcomment>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>Маленькая надпись над полем с числом: сейчас десятичная система. Места очень мало, поэтому сокращение</translatorcomment>
        <translation>Осн. 10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>Маленькая надпись над полем с числом: сейчас шестнадцатеричная система</translatorcomment>
        <translation>Осн. 16</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>Единственное меню в строке меню. Клавиша доступа — русская буква в слове, как в русских программах; нажимается вместе с Alt в раскладке ЙЦУКЕН</translatorcomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>Пункт меню «Файл»: открывает новые пустые счёты (F1)</translatorcomment>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>Пункт меню «Файл»: прощается и закрывает программу (F2)</translatorcomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>Имя маленькой кнопки над каждой спицей, его читает экранный диктор; каждая верхняя костяшка стоит 5</translatorcomment>
        <translation>Спица %1, верхние костяшки</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>Имя маленькой кнопки под каждой спицей, его читает экранный диктор; каждая нижняя костяшка стоит 1</translatorcomment>
        <translation>Спица %1, нижние костяшки</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>Имя поля с числом внизу справа, его читает экранный диктор; в поле сумма всех спиц</translatorcomment>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>Описание поля с числом; «Основание 16» — как на той кнопке</translatorcomment>
        <translation>Сумма всех спиц. Введите десятичное число и нажмите «Основание 16», чтобы увидеть его в шестнадцатеричной системе</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>Единственная кнопка окна прощания на странице в браузере</translatorcomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>Текст на странице в браузере после прощания</translatorcomment>
        <translation>Korvinel завершил работу.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>Кнопка на странице в браузере после прощания: открывает новые счёты</translatorcomment>
        <translation>Начать заново</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>Русский пишется слева направо</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>Прощание перед тем, как программа закроется</translatorcomment>
        <translation>До свидания!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>Читает экранный диктор: сколько из двух верхних костяшек этой спицы стоит у перекладины. Числа остаются цифрами 0-9, поэтому форма одна для всех чисел</translatorcomment>
        <translation>
            <numerusform>%n из 2 верхних костяшек у перекладины</numerusform>
            <numerusform>%n из 2 верхних костяшек у перекладины</numerusform>
            <numerusform>%n из 2 верхних костяшек у перекладины</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>Читает экранный диктор: сколько из пяти нижних костяшек этой спицы стоит у перекладины</translatorcomment>
        <translation>
            <numerusform>%n из 5 нижних костяшек у перекладины</numerusform>
            <numerusform>%n из 5 нижних костяшек у перекладины</numerusform>
            <numerusform>%n из 5 нижних костяшек у перекладины</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>Подсказка кнопки костяшки (видна при наведении мыши); %1 — 5 или 1, %2 — номер спицы</translatorcomment>
        <translation>Передвигает одну костяшку со значением %1 на спице %2 справа: к перекладине, затем обратно</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>Фраза после нажатия кнопки костяшки: %1 — фраза о костяшках у перекладины, %2 — номер спицы, %3 — цифра под спицей</translatorcomment>
        <translation>%1, спица %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>Нажатие кнопки костяшки в шестнадцатеричном режиме: %1 — та фраза, %2 — «Осн. 10»</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>Читается после нажатия «Показать ответы»</translatorcomment>
        <translation>Ответы показаны</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>Читается после нажатия «Скрыть ответы»</translatorcomment>
        <translation>Ответы скрыты</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>Читается после смены системы: %1 — «Осн. 10» или «Осн. 16», %2 — число в поле</translatorcomment>
        <translation>%1, сумма %2</translation>
    </message>
</context>
</TS>
