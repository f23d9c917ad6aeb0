#include "DevolucaoReceber.h"

#include "shell/db/SemContagem.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

#include <QTime>

#include <algorithm>
#include <vector>

namespace shell {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

struct TituloAberto
{
    db::Valor codEmpresa, codCliente, tipoDocto, codDocto;
    Decimal valorDocto, saldo;
};

// The open titles in the order read, each with what it still owes counting this return's earlier
// reductions as given back.
std::vector<TituloAberto> titulosAbertos(db::Conexao &conexao, const DevolucaoReceber &d)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT D.CODEMPRESA, D.CODCLIENTE, D.TIPODOCTO, D.CODDOCTO, D.VALORDOCTO, "
          "COALESCE(D.VALORDOCTO, 0) - COALESCE(D.VALORDESC, 0) - COALESCE(D.VALORPAGO, 0) - "
          "COALESCE(D.VALORDEVOL, 0) + COALESCE((SELECT SUM(M.VALORMOV) FROM MOVIREC M WHERE M.CODEMPRESA = "
          "D.CODEMPRESA AND M.CODCLIENTE = D.CODCLIENTE AND M.TIPODOCTO = D.TIPODOCTO AND M.CODDOCTO = "
          "D.CODDOCTO AND M.TIPOMOV = '09' AND M.NUMORD = :O), 0) AS SALDO FROM DOCUREC D WHERE D.CODEMPRESA "
          "= "
          ":E AND D.NUMDOCORIG = :R AND D.SITUACAO IN ('1', '6') ORDER BY D.TIPODOCTO, D.CODDOCTO"),
        {{S("E"), d.codEmpresa}, {S("R"), d.numDocOrig}, {S("O"), d.numOrd}});
    std::vector<TituloAberto> t;
    for (const db::Linha &l : r) {
        const Decimal saldo = FArredonda(2, l.decimal(u"SALDO"));
        if (saldo.sinal() > 0)
            t.push_back({l.valor(u"CODEMPRESA"), l.valor(u"CODCLIENTE"), l.valor(u"TIPODOCTO"),
                         l.valor(u"CODDOCTO"), l.decimal(u"VALORDOCTO"), saldo});
    }
    return t;
}

} // namespace

Decimal FValorTitulosOrigem(db::Conexao &conexao, const QString &codEmpresa, const QString &numDocOrig)
{
    return conexao
        .consultar(S("SELECT COALESCE(SUM(VALORDOCTO), 0) AS T FROM DOCUREC WHERE CODEMPRESA = :E AND "
                     "NUMDOCORIG = :R"),
                   {{S("E"), codEmpresa}, {S("R"), numDocOrig}})
        .primeira()
        .decimal(u"T");
}

void PEstornaBaixaDevolucao(db::Conexao &conexao, const QString &codEmpresa, const QString &numDocOrig,
                            const QString &numOrd)
{
    exigeTransacao(conexao, S("PEstornaBaixaDevolucao"));
    const db::Resultado r = conexao.consultar(
        S("SELECT M.CODEMPRESA, M.CODCLIENTE, M.TIPODOCTO, M.CODDOCTO, SUM(M.VALORMOV) AS V FROM MOVIREC M "
          "JOIN DOCUREC D ON D.CODEMPRESA = M.CODEMPRESA AND D.CODCLIENTE = M.CODCLIENTE AND D.TIPODOCTO = "
          "M.TIPODOCTO AND D.CODDOCTO = M.CODDOCTO WHERE D.CODEMPRESA = :E AND D.NUMDOCORIG = :R AND "
          "D.SITUACAO IN ('1', '6') AND M.TIPOMOV = '09' AND M.NUMORD = :O GROUP BY M.CODEMPRESA, "
          "M.CODCLIENTE, M.TIPODOCTO, M.CODDOCTO"),
        {{S("E"), codEmpresa}, {S("R"), numDocOrig}, {S("O"), numOrd}});
    for (const db::Linha &l : r) {
        const db::Valor e = l.valor(u"CODEMPRESA"), c = l.valor(u"CODCLIENTE"), t = l.valor(u"TIPODOCTO"),
                        d = l.valor(u"CODDOCTO");
        db::executarSemContagem(
            conexao,
            S("UPDATE DOCUREC SET VALORDEVOL = COALESCE(VALORDEVOL, 0) - :V, SITUACAO = '1' WHERE "
              "CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO = :T AND CODDOCTO = :D"),
            {{S("V"), l.decimal(u"V")}, {S("E"), e}, {S("C"), c}, {S("T"), t}, {S("D"), d}});
        db::executarSemContagem(
            conexao,
            S("DELETE FROM MOVIREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO = :T "
              "AND CODDOCTO = :D AND TIPOMOV = '09' AND NUMORD = :O"),
            {{S("E"), e}, {S("C"), c}, {S("T"), t}, {S("D"), d}, {S("O"), numOrd}});
    }
}

bool FAbateReceberOrigem(db::Conexao &conexao, const DevolucaoReceber &d)
{
    exigeTransacao(conexao, S("FAbateReceberOrigem"));
    const Decimal total = FArredonda(2, d.valor);
    std::vector<TituloAberto> titulos = titulosAbertos(conexao, d);
    Decimal aberto, base;
    for (const TituloAberto &t : titulos) {
        aberto += t.saldo;
        base += t.valorDocto;
    }
    if (total > aberto || titulos.empty())
        return false;
    PEstornaBaixaDevolucao(conexao, d.codEmpresa, d.numDocOrig, d.numOrd);

    // Each title its share by value, never more than it owes; what the caps leave goes to the titles
    // with room left, in order, so the shares add up to the return.
    std::vector<Decimal> partes(titulos.size());
    Decimal distribuido;
    for (std::size_t i = 0; i < titulos.size(); ++i) {
        Decimal parte = i + 1 == titulos.size() ? total - distribuido
                                                : FArredonda(2, total * titulos[i].valorDocto / base);
        parte = std::min(parte, titulos[i].saldo);
        if (parte.negativo())
            parte = Decimal();
        partes[i] = parte;
        distribuido += parte;
    }
    for (std::size_t i = 0; i < titulos.size() && distribuido < total; ++i) {
        const Decimal mais = std::min(total - distribuido, titulos[i].saldo - partes[i]);
        partes[i] += mais;
        distribuido += mais;
    }

    const QString dataHora =
        d.dataMovimento.toString(S("ddMMyy")) + QTime::currentTime().toString(S("HHmmss"));
    for (std::size_t i = 0; i < titulos.size(); ++i) {
        const TituloAberto &t = titulos[i];
        if (!partes[i].sinal())
            continue;
        db::executarSemContagem(
            conexao,
            S("UPDATE DOCUREC SET VALORDEVOL = COALESCE(VALORDEVOL, 0) + :V, SITUACAO = :SIT WHERE "
              "CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO = :T AND CODDOCTO = :D"),
            {{S("V"), partes[i]},
             {S("SIT"), (t.saldo - partes[i]).sinal() > 0 ? S("1") : S("6")},
             {S("E"), t.codEmpresa},
             {S("C"), t.codCliente},
             {S("T"), t.tipoDocto},
             {S("D"), t.codDocto}});
        db::executarSemContagem(
            conexao,
            S("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, "
              "VALORMOV, VALORDESC, JUROSMULTA, DT_MOVIMENTO, DT_VENCIMENTO, DATAHORA, SIST_MANU, "
              "USUARIO, ESTORNADO) VALUES (:E, :T, :D, :C, '09', :O, :V, 0, 0, :DT, :DT, :DH, 'S', "
              ":U, 'N')"),
            {{S("E"), t.codEmpresa},
             {S("T"), t.tipoDocto},
             {S("D"), t.codDocto},
             {S("C"), t.codCliente},
             {S("O"), d.numOrd},
             {S("V"), partes[i]},
             {S("DT"), d.dataEntrada.isValid() ? db::Valor(d.dataEntrada) : db::Nulo},
             {S("DH"), dataHora},
             {S("U"), d.usuario}});
    }
    return true;
}

bool FDevolucaoOrigemLiquidada(db::Conexao &conexao, const QString &codEmpresa, const QString &numDocOrig)
{
    return !conexao
                .consultar(
                    S("SELECT FIRST 1 1 AS N FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :R AND "
                      "VALORDEVOL > 0 AND SITUACAO IN ('2', '3')"),
                    {{S("E"), codEmpresa}, {S("R"), numDocOrig}})
                .vazio();
}

} // namespace shell
