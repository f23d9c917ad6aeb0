#include "nfe/publicacao/FilaPublicacao.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"

namespace nfe {

namespace {

// The column of the flag; the name comes from this table, never from the caller.
QString colunaSinc(TTipoSincNFe sinc)
{
    return sinc == TTipoSincNFe::tsCANCELAMENTO ? QStringLiteral("SINCCANCELAMENTO")
                                                : QStringLiteral("SINCEMISSAO");
}

// The statement over the note's rows, its key bound (an initializer list cannot be handed back).
int executaNaNota(db::Conexao &conexao, const QString &sql, const NotaPublicacao &n)
{
    return conexao.executar(sql, {{QStringLiteral("PCODEMPRESA"), n.codEmpresa},
                                  {QStringLiteral("PNUMNF"), n.numNF},
                                  {QStringLiteral("PSERIE"), n.serie}});
}

// The NFS-e's flags are integers; the NF-e's are letters.
QString valorPendente(TTipoNFe tipo)
{
    return tipo == TTipoNFe::tpNFSe ? QStringLiteral("1") : QStringLiteral("'S'");
}

QString valorPublicado(TTipoNFe tipo)
{
    return tipo == TTipoNFe::tpNFSe ? QStringLiteral("0") : QStringLiteral("'N'");
}

QString filtro(TTipoNFe tipo)
{
    return tipo == TTipoNFe::tpNFSe
               ? QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                                "SERIENF = :PSERIE")
               : QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                                "SERIE = :PSERIE");
}

QString tabela(TTipoNFe tipo)
{
    return tipo == TTipoNFe::tpNFSe ? QStringLiteral("LOTENFSE") : QStringLiteral("COMPLNFE");
}

} // namespace

bool FExisteFilaNFSe(db::Conexao &conexao)
{
    return conexao
               .consultar(
                   QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'LOTENFSE' "
                                  "AND RDB$FIELD_NAME = 'SINCEMISSAO'"))
               .quantidade() > 0;
}

void marcaPendente(db::Conexao &conexao, const NotaPublicacao &nota)
{
    if (nota.tipo == TTipoNFe::tpNFSe && !FExisteFilaNFSe(conexao))
        throw shell::ErroNegocio(
            QStringLiteral("As tabelas da NFS-e não estão instaladas neste banco de dados."));
    const int linhas = executaNaNota(conexao,
                                     QStringLiteral("UPDATE ") + tabela(nota.tipo) + QStringLiteral(" SET ") +
                                         colunaSinc(nota.sinc) + QStringLiteral(" = ") +
                                         valorPendente(nota.tipo) + filtro(nota.tipo),
                                     nota);
    if (linhas == 0)
        throw shell::ErroNegocio(
            QStringLiteral("A %1 %2 série %3 da empresa %4 não foi encontrada.")
                .arg(FTipoNotaTexto(nota.tipo), nota.numNF, nota.serie, nota.codEmpresa));
}

std::vector<PendentePublicacao> FPendentesPublicacao(db::Conexao &conexao, const QString &codEmpresa)
{
    std::vector<PendentePublicacao> p;
    const auto le = [&](TTipoNFe tipo, const QString &sql) {
        const db::Resultado r = conexao.consultar(sql, {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
        for (const db::Linha &l : r) {
            const QString numNF = l.texto(u"NUMNF");
            const QString serie = l.texto(u"SERIE");
            if (l.texto(u"EMISSAO") == u"S")
                p.push_back({{tipo, TTipoSincNFe::tsEMISSAO, codEmpresa, numNF, serie},
                             l.texto(u"CHAVE"),
                             l.texto(u"XMLEMISSAO").toUtf8()});
            if (l.texto(u"CANCELAMENTO") == u"S")
                p.push_back({{tipo, TTipoSincNFe::tsCANCELAMENTO, codEmpresa, numNF, serie},
                             l.texto(u"CHAVE"),
                             l.texto(u"XMLCANCELAMENTO").toUtf8()});
        }
    };
    le(TTipoNFe::tpNFe,
       QStringLiteral(
           "SELECT NUMNF, SERIE, CHAVEACESSO AS CHAVE, SINCEMISSAO AS EMISSAO, SINCCANCELAMENTO AS "
           "CANCELAMENTO, XMLASSINADO AS XMLEMISSAO, XMLCANCELAMENTO FROM COMPLNFE WHERE CODEMPRESA = "
           ":PCODEMPRESA AND (SINCEMISSAO = 'S' OR SINCCANCELAMENTO = 'S') ORDER BY NUMNF, SERIE"));
    if (FExisteFilaNFSe(conexao))
        // One invoice may have several RPS rows: the first one stands for them.
        le(TTipoNFe::tpNFSe,
           QStringLiteral(
               "SELECT NUMNF, SERIENF AS SERIE, MIN(NUMERONFSE) AS CHAVE, IIF(MAX(SINCEMISSAO) = 1, 'S', "
               "'N') AS EMISSAO, IIF(MAX(SINCCANCELAMENTO) = 1, 'S', 'N') AS CANCELAMENTO, "
               "CAST(NULL AS VARCHAR(1)) AS XMLEMISSAO, CAST(NULL AS VARCHAR(1)) AS XMLCANCELAMENTO "
               "FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND (SINCEMISSAO = 1 OR SINCCANCELAMENTO "
               "= 1) GROUP BY NUMNF, SERIENF ORDER BY NUMNF, SERIENF"));
    // The NFS-e documents are read one by one (blobs are not grouped).
    for (PendentePublicacao &n : p) {
        if (n.nota.tipo != TTipoNFe::tpNFSe)
            continue;
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT FIRST 1 ") +
                (n.nota.sinc == TTipoSincNFe::tsCANCELAMENTO ? QStringLiteral("CANCELXML")
                                                             : QStringLiteral("NFSEGERADA")) +
                QStringLiteral(" AS XML FROM LOTENFSE") + filtro(TTipoNFe::tpNFSe),
            {{QStringLiteral("PCODEMPRESA"), n.nota.codEmpresa},
             {QStringLiteral("PNUMNF"), n.nota.numNF},
             {QStringLiteral("PSERIE"), n.nota.serie}});
        for (const db::Linha &l : r)
            n.xml = l.texto(u"XML").toUtf8();
    }
    return p;
}

void PMarcaPublicada(db::Conexao &conexao, const NotaPublicacao &nota)
{
    executaNaNota(conexao,
                  QStringLiteral("UPDATE ") + tabela(nota.tipo) + QStringLiteral(" SET ") +
                      colunaSinc(nota.sinc) + QStringLiteral(" = ") + valorPublicado(nota.tipo) +
                      QStringLiteral(", SINCERRO = NULL") + filtro(nota.tipo),
                  nota);
}

void PMarcaErroPublicacao(db::Conexao &conexao, const NotaPublicacao &nota, const QString &motivo)
{
    const int tamanho = nota.tipo == TTipoNFe::tpNFSe ? 100 : 250;
    conexao.executar(QStringLiteral("UPDATE ") + tabela(nota.tipo) +
                         QStringLiteral(" SET SINCERRO = :PERRO") + filtro(nota.tipo),
                     {{QStringLiteral("PCODEMPRESA"), nota.codEmpresa},
                      {QStringLiteral("PNUMNF"), nota.numNF},
                      {QStringLiteral("PSERIE"), nota.serie},
                      {QStringLiteral("PERRO"), motivo.simplified().left(tamanho)}});
}

} // namespace nfe
