#include "billing/boletos/PrazosSemBoleto.h"

#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"

#include <QSet>

namespace boletos {

std::vector<PrazoSemBoleto> FLePrazosSemBoleto(db::Conexao &conexao)
{
    QSet<QString> marcados;
    for (const db::Linha &l : conexao.consultar(QStringLiteral("SELECT CODPRAZO FROM PRAZONAOGERABOLETO")))
        marcados.insert(l.texto(u"CODPRAZO").trimmed());
    std::vector<PrazoSemBoleto> r;
    for (const auto &[codigo, descricao] : cadastros::FCondicoesPorDescricao(conexao))
        r.push_back({codigo, descricao, marcados.contains(codigo.trimmed())});
    return r;
}

void PGravaPrazosSemBoleto(db::Conexao &conexao, const QStringList &codigosMarcados)
{
    db::Transacao t(conexao);
    conexao.executar(QStringLiteral("DELETE FROM PRAZONAOGERABOLETO"));
    QSet<QString> feitos;
    for (const QString &c : codigosMarcados) {
        const QString codigo = c.trimmed();
        if (codigo.isEmpty() || feitos.contains(codigo))
            continue;
        feitos.insert(codigo);
        conexao.executar(QStringLiteral("INSERT INTO PRAZONAOGERABOLETO (CODPRAZO) VALUES (:PCODPRAZO)"),
                         {{QStringLiteral("PCODPRAZO"), codigo}});
    }
    t.confirmar();
}

bool FPrazoNaoGeraBoleto(db::Conexao &conexao, const QString &codPrazo)
{
    return !conexao
                .consultar(QStringLiteral("SELECT 1 FROM PRAZONAOGERABOLETO WHERE CODPRAZO = :PCODPRAZO"),
                           {{QStringLiteral("PCODPRAZO"), codPrazo.trimmed()}})
                .vazio();
}

} // namespace boletos
