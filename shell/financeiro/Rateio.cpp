#include "Rateio.h"

#include "shell/db/SemContagem.h"
#include "shell/db/UnidadeTrabalho.h"

#include <algorithm>
#include <tuple>

namespace shell {

namespace {

std::vector<OpcaoRateio> opcoes(const db::Resultado &r, QStringView codigo)
{
    std::vector<OpcaoRateio> v;
    for (const auto &l : r)
        v.push_back({l.texto(codigo).trimmed(), l.texto(u"DESCRICAO")});
    return v;
}

const char *const kExcluiLinhas =
    "DELETE FROM RATEIOCXACENTROCUSTO WHERE CODEMPRESA = :PCODEMPRESA AND DOCUMENTO = "
    ":PDOCUMENTO AND TIPODOCTO = :PTIPODOCTO AND CODAGENTE = :PCODAGENTE AND "
    "TIPOORIGEM = :PTIPOORIGEM";

} // namespace

QString FLetraOrigem(int origem)
{
    static const char *const letras[] = {"", "P", "R", "D", "C"};
    return origem >= 0 && origem <= 4 ? QString::fromLatin1(letras[origem]) : QString();
}

QString FNaturezaContas(int origem)
{
    return origem == 2 || origem == 4 ? QStringLiteral("C") : QStringLiteral("D");
}

std::vector<OpcaoRateio> FCentrosCustoRateio(db::Conexao &conexao)
{
    return opcoes(
        conexao.consultar(QStringLiteral("SELECT CENTROCUSTO, DESCRICAO FROM CENTROCUSTO "
                                         "WHERE CENTROCUSTO NOT LIKE '____000' ORDER BY DESCRICAO")),
        u"CENTROCUSTO");
}

std::vector<OpcaoRateio> FContasCaixaRateio(db::Conexao &conexao, int origem)
{
    return opcoes(
        conexao.consultar(QStringLiteral("SELECT CONTACX, DESCRICAO FROM PCONTAS WHERE CONTACX LIKE "
                                         "'_______' AND DC = :PDC ORDER BY DESCRICAO"),
                          {{QStringLiteral("PDC"), FNaturezaContas(origem)}}),
        u"CONTACX");
}

QString FDescricaoCentroCusto(db::Conexao &conexao, const QString &codigo)
{
    const auto r =
        conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM CENTROCUSTO WHERE CENTROCUSTO = :P"),
                          {{QStringLiteral("P"), codigo}});
    return r.vazio() ? QString() : r.primeira().texto(u"DESCRICAO");
}

QString FDescricaoContaCaixa(db::Conexao &conexao, const QString &codigo)
{
    const auto r = conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM PCONTAS WHERE CONTACX = :P"),
                                     {{QStringLiteral("P"), codigo}});
    return r.vazio() ? QString() : r.primeira().texto(u"DESCRICAO");
}

std::vector<TContaRateio> FConsultaRateio(db::Conexao &conexao, const TDadosDocRateio &doc)
{
    const auto r = conexao.consultar(
        QStringLiteral(
            "SELECT R.CENTROCUSTO, R.CONTACX, R.VALOR FROM RATEIOCXACENTROCUSTO R "
            "INNER JOIN CENTROCUSTO ON CENTROCUSTO.CENTROCUSTO = R.CENTROCUSTO "
            "INNER JOIN PCONTAS ON PCONTAS.CONTACX = R.CONTACX "
            "WHERE R.CODEMPRESA = :PCODEMPRESA AND R.DOCUMENTO = :PDOCUMENTO AND R.TIPODOCTO = :PTIPODOCTO "
            "AND R.CODAGENTE = :PCODAGENTE AND R.TIPOORIGEM = :PTIPOORIGEM ORDER BY R.CENTROCUSTO, "
            "R.CONTACX"),
        {{QStringLiteral("PCODEMPRESA"), doc.CodEmpresa},
         {QStringLiteral("PDOCUMENTO"), doc.Documento},
         {QStringLiteral("PTIPODOCTO"), doc.TipoDocto},
         {QStringLiteral("PCODAGENTE"), doc.CodAgente},
         {QStringLiteral("PTIPOORIGEM"), FLetraOrigem(doc.TipoOrigem)}});
    std::vector<TContaRateio> v;
    for (const auto &l : r)
        v.push_back({l.texto(u"CENTROCUSTO"), l.texto(u"CONTACX"), l.decimal(u"VALOR")});
    return v;
}

void PGravaRateio(db::Conexao &conexao, const std::vector<TDadosDocRateio> &documentos)
{
    // One unit of work (joining the caller's transaction when there is one): a save of the same
    // titles by another workstation at the same moment is waited for, and its commit runs this one
    // again whole, so the last save's lines are the ones kept.
    shell::PExecutaUnidade(conexao, [&] {
        // Two workstations saving one title's lines would leave both sets (each delete misses the
        // other's uncommitted inserts): the titles' rows are held first, in one order, so the second
        // waits instead of crossing.
        std::vector<const TDadosDocRateio *> ordem;
        for (const auto &doc : documentos)
            if (doc.TipoOrigem == 1 || doc.TipoOrigem == 2)
                ordem.push_back(&doc);
        std::sort(ordem.begin(), ordem.end(), [](const TDadosDocRateio *a, const TDadosDocRateio *b) {
            return std::tie(a->TipoOrigem, a->CodEmpresa, a->TipoDocto, a->Documento, a->CodAgente) <
                   std::tie(b->TipoOrigem, b->CodEmpresa, b->TipoDocto, b->Documento, b->CodAgente);
        });
        for (const TDadosDocRateio *doc : ordem)
            db::executarSemContagem(
                conexao,
                doc->TipoOrigem == 1
                    ? QStringLiteral(
                          "UPDATE DOCUPAG SET SITUACAO = SITUACAO WHERE CODEMPRESA = :PCODEMPRESA AND "
                          "TIPODOCTO = :PTIPODOCTO AND CODDOCTO = :PDOCUMENTO AND CODFORNEC = :PCODAGENTE")
                    : QStringLiteral(
                          "UPDATE DOCUREC SET SITUACAO = SITUACAO WHERE CODEMPRESA = :PCODEMPRESA AND "
                          "TIPODOCTO = :PTIPODOCTO AND CODDOCTO = :PDOCUMENTO AND CODCLIENTE = "
                          ":PCODAGENTE"),
                {{QStringLiteral("PCODEMPRESA"), doc->CodEmpresa},
                 {QStringLiteral("PTIPODOCTO"), doc->TipoDocto},
                 {QStringLiteral("PDOCUMENTO"), doc->Documento},
                 {QStringLiteral("PCODAGENTE"), doc->CodAgente}});
        for (const auto &doc : documentos) {
            db::executarSemContagem(conexao, QString::fromLatin1(kExcluiLinhas),
                                    {{QStringLiteral("PCODEMPRESA"), doc.CodEmpresa},
                                     {QStringLiteral("PDOCUMENTO"), doc.Documento},
                                     {QStringLiteral("PTIPODOCTO"), doc.TipoDocto},
                                     {QStringLiteral("PCODAGENTE"), doc.CodAgente},
                                     {QStringLiteral("PTIPOORIGEM"), FLetraOrigem(doc.TipoOrigem)}});
            for (const auto &c : doc.Contas)
                db::executarSemContagem(
                    conexao,
                    QStringLiteral(
                        "INSERT INTO RATEIOCXACENTROCUSTO (CODEMPRESA, DOCUMENTO, TIPODOCTO, "
                        "CODAGENTE, TIPOORIGEM, CENTROCUSTO, CONTACX, VALOR) VALUES (:PCODEMPRESA, "
                        ":PDOCUMENTO, :PTIPODOCTO, :PCODAGENTE, :PTIPOORIGEM, :PCENTROCUSTO, "
                        ":PCONTACX, :PVALOR)"),
                    {{QStringLiteral("PCODEMPRESA"), doc.CodEmpresa},
                     {QStringLiteral("PDOCUMENTO"), doc.Documento},
                     {QStringLiteral("PTIPODOCTO"), doc.TipoDocto},
                     {QStringLiteral("PCODAGENTE"), doc.CodAgente},
                     {QStringLiteral("PTIPOORIGEM"), FLetraOrigem(doc.TipoOrigem)},
                     {QStringLiteral("PCENTROCUSTO"), c.CentroCusto},
                     {QStringLiteral("PCONTACX"), c.ContaCx},
                     {QStringLiteral("PVALOR"), c.Valor}});
        }
    });
}

void PExcluiRateio(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoDocto,
                   const QString &documento, const QString &codAgente, const QString &centroCusto,
                   const QString &contaCx, const QString &tipoOrigem, const QString &numOrd)
{
    if (numOrd.trimmed().isEmpty())
        return;
    const bool pagar = tipoOrigem == QLatin1String("P");
    const auto docs = conexao.consultar(
        pagar ? QStringLiteral("SELECT CODDOCTO FROM DOCUPAG WHERE CODEMPRESA = :PCODEMPRESA AND TIPODOCTO = "
                               ":PTIPODOCTO AND CODFORNEC = :PAGENTE AND NUMORD = :PNUMORD")
              : QStringLiteral("SELECT CODDOCTO FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA AND TIPODOCTO = "
                               ":PTIPODOCTO AND CODCLIENTE = :PAGENTE AND NUMORD = :PNUMORD"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PTIPODOCTO"), tipoDocto},
         {QStringLiteral("PAGENTE"), codAgente},
         {QStringLiteral("PNUMORD"), numOrd}});
    const auto exclui = [&](const QString &doc) {
        db::executarSemContagem(conexao, QString::fromLatin1(kExcluiLinhas),
                                {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                                 {QStringLiteral("PDOCUMENTO"), doc},
                                 {QStringLiteral("PTIPODOCTO"), tipoDocto},
                                 {QStringLiteral("PCODAGENTE"), codAgente},
                                 {QStringLiteral("PTIPOORIGEM"), tipoOrigem}});
    };
    if (docs.vazio()) {
        QString sufixo;
        if (!centroCusto.isEmpty())
            sufixo += QStringLiteral(" AND CENTROCUSTO = :PCENTROCUSTO");
        if (!contaCx.isEmpty())
            sufixo += QStringLiteral(" AND CONTACX = :PCONTACX");
        auto cmd = conexao.preparar(QString::fromLatin1(kExcluiLinhas) + sufixo);
        cmd.bind(u"PCODEMPRESA", codEmpresa)
            .bind(u"PDOCUMENTO", documento)
            .bind(u"PTIPODOCTO", tipoDocto)
            .bind(u"PCODAGENTE", codAgente)
            .bind(u"PTIPOORIGEM", tipoOrigem);
        if (!centroCusto.isEmpty())
            cmd.bind(u"PCENTROCUSTO", centroCusto);
        if (!contaCx.isEmpty())
            cmd.bind(u"PCONTACX", contaCx);
        cmd.executar();
        return;
    }
    for (const auto &d : docs)
        exclui(d.texto(u"CODDOCTO"));
}

} // namespace shell
