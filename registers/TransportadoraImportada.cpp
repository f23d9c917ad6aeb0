#include "registers/TransportadoraImportada.h"

#include "shell/cadastro/CodigoNovo.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace cadastros {

QString PGravaTransportadoraImportada(db::Conexao &conexao, const TransportadoraNFe &dados)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaTransportadoraImportada"));
    const QString documento = dados.cgcCpf.trimmed().left(14);
    if (documento.isEmpty())
        return {};
    const struct
    {
        const char *coluna;
        QString valor;
        int largura;
    } colunas[] = {{"NOME", dados.nome.trimmed(), 35},       {"ENDERECO", dados.endereco.trimmed(), 50},
                   {"INSCEST", dados.inscEst.trimmed(), 15}, {"CODCIDADE", dados.codCidade.trimmed(), 5},
                   {"ESTADO", dados.estado.trimmed(), 2},    {"PESSOA_FJ", dados.pessoaFJ.trimmed(), 1}};
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CODTRANSPT FROM TRANSPT WHERE CGCCPF = :D ORDER BY CODTRANSPT"),
        {{QStringLiteral("D"), documento}});
    if (!r.vazio()) {
        const QString codigo = r.primeira().texto(u"CODTRANSPT").trimmed();
        for (const auto &c : colunas) {
            if (c.valor.isEmpty())
                continue;
            // The column is this list's own; only a blank one is written.
            conexao.executar(
                QStringLiteral("UPDATE TRANSPT SET %1 = :V WHERE CODTRANSPT = :K AND (%1 IS NULL OR "
                               "TRIM(%1) = '')")
                    .arg(QLatin1String(c.coluna)),
                {{QStringLiteral("V"), c.valor.left(c.largura)}, {QStringLiteral("K"), codigo}});
        }
        return codigo;
    }
    return shell::insereComCodigoNovo(
        [&] {
            const db::Resultado m =
                conexao.consultar(QStringLiteral("SELECT MAX(CODTRANSPT) AS U FROM TRANSPT"));
            const qint64 maior = m.vazio() ? 0 : m.primeira().texto(u"U").trimmed().toLongLong();
            return shell::FZeroEsquerda(QString::number(maior + 1), 4);
        },
        [&](const QString &codigo) {
            const auto v = [&](int i) {
                const QString t = colunas[i].valor.left(colunas[i].largura);
                return t.isEmpty() ? db::Valor() : db::Valor(t);
            };
            conexao.executar(
                QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, CGCCPF, NOME, ENDERECO, INSCEST, "
                               "CODCIDADE, ESTADO, PESSOA_FJ) VALUES (:K, :D, :N, :E, :I, :C, :U, :P)"),
                {{QStringLiteral("K"), codigo},
                 {QStringLiteral("D"), documento},
                 {QStringLiteral("N"), v(0)},
                 {QStringLiteral("E"), v(1)},
                 {QStringLiteral("I"), v(2)},
                 {QStringLiteral("C"), v(3)},
                 {QStringLiteral("U"), v(4)},
                 {QStringLiteral("P"), v(5)}});
        });
}

} // namespace cadastros
