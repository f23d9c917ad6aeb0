#pragma once

#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Globais.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace teste {

// A report form's printer settings under its name: a 9-pin printer of 66 lines whose port is the file
// `porta`.
inline void gravaImpressoraDoForm(db::Conexao &cx, const QString &form, const QString &porta)
{
    cx.executar(QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, PORTA, IMPRESSORA, "
                               "TAMANHOFORM) VALUES (:S, :F, '*DEFAULT*', :P, 'pfEpson9pinos', 66)"),
                {{QStringLiteral("S"), shell::globais().CodSistema},
                 {QStringLiteral("F"), form},
                 {QStringLiteral("P"), porta}});
}

// The engine's previews of a report form's runs: the program's destination prompt made, its connection
// `conexao`, each preview's text added to `previas` instead of shown. Answers the previewer that
// `restauraPrevias` puts back at the end of the test.
inline impressao::ApresentadorPreview capturaPrevias(std::function<db::Conexao *()> conexao,
                                                     std::vector<QStringList> &previas)
{
    impressao::TelaImp();
    impressao::conexaoImpressao() = std::move(conexao);
    return impressao::defineApresentadorPreview(
        [&previas](impressao::TPrintFast &, const impressao::DadosPreview &d) {
            previas.push_back(d.texto);
        });
}

inline void restauraPrevias(impressao::ApresentadorPreview anterior)
{
    impressao::defineApresentadorPreview(std::move(anterior));
    impressao::conexaoImpressao() = nullptr;
}

} // namespace teste
