#pragma once

#include "platform/Lancador.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>
#include <QStringList>

// The fiscal-printer front end, its configuration program and the calculator, started from the
// main menu.
namespace shell {

enum class ProgramaIrmao
{
    Ecf,         // "Vendas PA&F"
    Configuracao // "&Configurações Pdv"
};

// The program's file name as installed beside the executable ("CorvaneECF.exe", "Quindar.exe").
QString FArquivoIrmao(ProgramaIrmao programa);
// Its arguments: "-Abre=ECF" or "-Abre=CONF", then "-User=", "-Filial=", "-DataMov=" with the
// current user, branch and movement date. Each value stays one argument, blanks and all.
QStringList FArgumentosIrmao(ProgramaIrmao programa, const Sessao &sessao);

// Starts it from DiretorioExecutavel without waiting. Refused (an information) while it runs ("já
// foi inicializado") or when its file is missing ("não foi localizado"); accepted when it was
// started.
Recusa PIniciaProgramaIrmao(ProgramaIrmao programa, platform::Lancador &lancador, const Sessao &sessao);

// A desktop calculator found on PATH; without one, or when it does not start, refused.
Recusa PIniciaCalculadora(platform::Lancador &lancador);

} // namespace shell
