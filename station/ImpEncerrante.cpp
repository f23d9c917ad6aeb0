#include "ImpEncerrante.h"

#include "shell/db/Resultado.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "station/ParametrosSql.h"

namespace posto {

using shell::FAlinhaDireita;
using shell::FAlinhaEsquerda;
using shell::FFormataNumero;
using shell::FReplica;

const char *const kMsgSemLeituraAutomatica = "Não houve leitura automatica de encerrantes neste turno!";

namespace {

using impressao::TPrintFast;

// "IN (:C0, :C1, ...)", one bound parameter per control; "IN ('')" matches nothing.
QString emLista(const QStringList &controles, const QString &prefixo, ParametrosSql &p)
{
    if (controles.isEmpty())
        return QStringLiteral("IN ('')");
    QStringList nomes;
    for (int i = 0; i < controles.size(); ++i) {
        const QString nome = prefixo + QString::number(i);
        nomes << QLatin1Char(':') + nome;
        p.push_back({nome, controles.at(i)});
    }
    return QStringLiteral("IN (") + nomes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void linha(TPrintFast &pf, const QString &texto)
{
    pf.PEscreve(texto, 0, true);
}

QString numero(const char *mascara, const Decimal &v, int largura)
{
    return FAlinhaDireita(FFormataNumero(QString::fromLatin1(mascara), v), largura);
}

} // namespace

std::vector<LeituraAutomatica> FLeiturasAutomaticas(db::Conexao &conexao, const QString &codEmpresa,
                                                    const QStringList &controles)
{
    ParametrosSql p{{QStringLiteral("PCODEMPRESA"), codEmpresa}};
    const QString sql =
        QStringLiteral("SELECT M.CODTURNO, M.CODBICO, M.ENCERRANTEINI, M.ENCERRANTEFIM, M.SAIDA, "
                       "M.DATALEITURA, M.HORALEITURA, B.DESCRICAO FROM MVENCERRANTES M "
                       "INNER JOIN BOMBAS B ON B.CODEMPRESA = M.CODEMPRESA AND B.CODBICO = M.CODBICO "
                       "WHERE M.CODEMPRESA = :PCODEMPRESA AND M.CODTURNO ") +
        emLista(controles, QStringLiteral("C"), p) + QStringLiteral(" ORDER BY M.CODBICO, M.CODTURNO");
    std::vector<LeituraAutomatica> r;
    for (const db::Linha &l : executaSql(conexao, sql, p)) {
        LeituraAutomatica a;
        a.codTurno = l.texto(u"CODTURNO");
        a.codBico = l.texto(u"CODBICO");
        a.descricao = l.texto(u"DESCRICAO");
        a.inicial = l.decimal(u"ENCERRANTEINI");
        a.final = l.decimal(u"ENCERRANTEFIM");
        a.saida = l.decimal(u"SAIDA");
        a.dataLeitura = l.data(u"DATALEITURA");
        a.horaLeitura = l.texto(u"HORALEITURA");
        r.push_back(a);
    }
    return r;
}

bool FHaLeiturasAutomaticas(const std::vector<LeituraAutomatica> &leituras)
{
    if (!leituras.empty())
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                          QString::fromUtf8(kMsgSemLeituraAutomatica));
    return false;
}

void PPreparaEncerrantesAutomaticos(TPrintFast &pf, const QString &nomeFilial, const QString &tituloSistema)
{
    pf.PageHeader = true;
    pf.HeaderData.Title1 = QStringLiteral("ENCERRANTES AUTOMATICOS");
    pf.HeaderData.Left2 = nomeFilial;
    pf.HeaderData.Left3 = tituloSistema;
    pf.PageWidth = kLarguraEncerrantes;
}

void PEscreveEncerrantesAutomaticos(TPrintFast &pf, const std::vector<LeituraAutomatica> &leituras,
                                    const QString &dataAbertura, const QString &codTurno,
                                    const QString &descricaoTurno)
{
    linha(pf, QStringLiteral("DATA.ABERTURA.: ") + dataAbertura);
    linha(pf, QStringLiteral("TURNO.........: ") + codTurno + QLatin1Char('-') + descricaoTurno);
    linha(pf, QString());
    linha(pf, QString());
    const LeituraAutomatica &primeira = leituras.front();
    linha(pf, QStringLiteral("DATA/HORA DE LEITURA DOS ENCERRANTES: ") +
                  primeira.dataLeitura.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
                  primeira.horaLeitura + QLatin1Char('h'));
    linha(pf, QString());
    linha(pf, QString());
    linha(pf, FReplica(QStringLiteral("-"), 84));
    linha(pf, QStringLiteral(
                  "BICO    PRODUTO                            INICIAL          FINAL              SAIDA"));
    linha(pf, FReplica(QStringLiteral("="), 84));
    for (const LeituraAutomatica &a : leituras)
        linha(pf, a.codBico + QStringLiteral("   ") + FAlinhaEsquerda(a.descricao, 27) +
                      numero("##########0.000", a.inicial, 15) + numero("##########0.000", a.final, 15) +
                      numero("##############0.000", a.saida, 19));
    linha(pf, FReplica(QStringLiteral("="), 84));
}

} // namespace posto
