#include "DadosRedZ.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QStringList>

namespace posto {

const std::array<const char *, QuantidadeValoresRedZ> ColunasValoresRedZ = {
    "GRADTOTAL", "TOTVENDLIQ", "CANCELAMENTO", "DESCONTOS",
    "SANGRIA",   "SUPRIMENTO", "ACRESCIMOS",   "ACRESFINAN"};

QString mensagemRedZJaCadastrada()
{
    return QStringLiteral("Dados da Redução já cadastrado !");
}

QString mensagemRedZNaoLocalizada()
{
    return QStringLiteral("Não foi Localizado Dados da Redução neste ECF e Data !");
}

QString mensagemRedZNaoExcluida()
{
    return QStringLiteral("Dados Não Excluído, não foi localizado !");
}

namespace {

QString coluna(int i)
{
    return QString::fromLatin1(ColunasValoresRedZ[std::size_t(i)]);
}

DadosRedZ daLinha(const db::Linha &l)
{
    DadosRedZ d;
    d.codEmpresa = l.texto(u"CODEMPRESA").trimmed();
    d.pdv = l.texto(u"PDV");
    d.data = l.data(u"DTULTRED");
    d.numUltRed = l.texto(u"NUMULTRED");
    for (int i = 0; i < QuantidadeValoresRedZ; ++i)
        d.valores[std::size_t(i)] = l.decimal(coluna(i));
    return d;
}

// The branch's own rows and the older ones.
const QString kVisiveis = QStringLiteral("CODEMPRESA IN (:PEMPRESA, '00')");

void bindValores(db::Comando &c, const DadosRedZ &d)
{
    c.bind(u"PNUMULTRED", d.numUltRed);
    for (int i = 0; i < QuantidadeValoresRedZ; ++i)
        c.bind(QStringLiteral("P") + coluna(i), shell::FArredonda(2, d.valores[std::size_t(i)]));
}

} // namespace

std::optional<DadosRedZ> FLeDadosRedZ(db::Conexao &conexao, const QString &codEmpresa, const QString &pdv,
                                      const QDate &data)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT * FROM ECFGERAL WHERE ") + kVisiveis +
                              QStringLiteral(" AND PDV = :PPDV AND DTULTRED = :PDATA "
                                             "ORDER BY CASE WHEN CODEMPRESA = :PPROPRIA THEN 0 ELSE 1 END"),
                          {{QStringLiteral("PEMPRESA"), codEmpresa},
                           {QStringLiteral("PPDV"), pdv},
                           {QStringLiteral("PDATA"), data},
                           {QStringLiteral("PPROPRIA"), codEmpresa}});
    if (r.vazio())
        return std::nullopt;
    return daLinha(r.primeira());
}

bool FExistemDadosRedZ(db::Conexao &conexao, const QString &codEmpresa)
{
    return !conexao
                .consultar(QStringLiteral("SELECT FIRST 1 PDV FROM ECFGERAL WHERE ") + kVisiveis,
                           {{QStringLiteral("PEMPRESA"), codEmpresa}})
                .vazio();
}

std::vector<DadosRedZ> FPesquisaDadosRedZ(db::Conexao &conexao, const QString &codEmpresa, const QString &pdv,
                                          const QDate &data)
{
    QString sql = QStringLiteral("SELECT * FROM ECFGERAL WHERE ") + kVisiveis;
    if (!pdv.isEmpty())
        sql += QStringLiteral(" AND PDV = :PPDV");
    if (data.isValid())
        sql += QStringLiteral(" AND DTULTRED = :PDATA");
    sql += QStringLiteral(" ORDER BY PDV, DTULTRED, CODEMPRESA");
    db::Comando c = conexao.preparar(sql);
    c.bind(u"PEMPRESA", codEmpresa);
    if (!pdv.isEmpty())
        c.bind(u"PPDV", pdv);
    if (data.isValid())
        c.bind(u"PDATA", data);
    std::vector<DadosRedZ> linhas;
    for (const db::Linha &l : c.executar())
        linhas.push_back(daLinha(l));
    return linhas;
}

void PIncluiDadosRedZ(db::Conexao &conexao, const DadosRedZ &dados)
{
    db::Transacao t(conexao);
    if (FLeDadosRedZ(conexao, dados.codEmpresa, dados.pdv, dados.data))
        throw shell::ErroNegocio(mensagemRedZJaCadastrada());
    QStringList colunas{QStringLiteral("NUMULTRED")}, marcas{QStringLiteral(":PNUMULTRED")};
    for (int i = 0; i < QuantidadeValoresRedZ; ++i) {
        colunas << coluna(i);
        marcas << QStringLiteral(":P") + coluna(i);
    }
    db::Comando c = conexao.preparar(
        QStringLiteral(
            "INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED, %1) VALUES (:PEMPRESA, :PPDV, :PDATA, %2)")
            .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    c.bind(u"PEMPRESA", dados.codEmpresa);
    c.bind(u"PPDV", dados.pdv);
    c.bind(u"PDATA", dados.data);
    bindValores(c, dados);
    try {
        c.executar();
    } catch (const db::ErroChaveDuplicada &) {
        // Another workstation saved the same branch, printer and date after the check.
        throw shell::ErroNegocio(mensagemRedZJaCadastrada());
    }
    t.confirmar();
}

void PAlteraDadosRedZ(db::Conexao &conexao, const DadosRedZ &dados)
{
    db::Transacao t(conexao);
    QStringList atribuicoes{QStringLiteral("NUMULTRED = :PNUMULTRED")};
    for (int i = 0; i < QuantidadeValoresRedZ; ++i)
        atribuicoes << coluna(i) + QStringLiteral(" = :P") + coluna(i);
    db::Comando c = conexao.preparar(
        QStringLiteral(
            "UPDATE ECFGERAL SET %1 WHERE CODEMPRESA = :PEMPRESA AND PDV = :PPDV AND DTULTRED = :PDATA")
            .arg(atribuicoes.join(QStringLiteral(", "))));
    c.bind(u"PEMPRESA", dados.codEmpresa);
    c.bind(u"PPDV", dados.pdv);
    c.bind(u"PDATA", dados.data);
    bindValores(c, dados);
    c.executar();
    if (c.linhasAfetadas() != 1)
        throw shell::ErroNegocio(mensagemRedZNaoLocalizada());
    t.confirmar();
}

void PExcluiDadosRedZ(db::Conexao &conexao, const QString &codEmpresa, const QString &pdv, const QDate &data)
{
    db::Transacao t(conexao);
    const int n = conexao.executar(
        QStringLiteral(
            "DELETE FROM ECFGERAL WHERE CODEMPRESA = :PEMPRESA AND PDV = :PPDV AND DTULTRED = :PDATA"),
        {{QStringLiteral("PEMPRESA"), codEmpresa},
         {QStringLiteral("PPDV"), pdv},
         {QStringLiteral("PDATA"), data}});
    if (n != 1)
        throw shell::ErroNegocio(mensagemRedZNaoExcluida());
    t.confirmar();
}

void PMontaListaRedZ(shell::PedidoLista &pedido, const std::vector<DadosRedZ> &linhas)
{
    pedido.titulo1 = QStringLiteral("Relatório Dados Gerais da Redução Z");
    pedido.largura = 160;
    pedido.opcaoMenu = QStringLiteral("FDadosRedZ");
    pedido.colunas1 =
        QStringLiteral("ECF,000;DT.ULT.RED.,006;NºULT.RED.,018;GRANDE TOTAL,033;TOT.VENDA LIQ.,048;"
                       "CANCELAMENTOS,066;DESCONTOS,087;SANGRIA,106;SUPRIMENTO,120;ACRESCIMOS,135;"
                       "ACRESC.FINAN.,147");
    // Column, mask and width of each amount.
    struct Valor
    {
        int coluna;
        const char *mascara;
        int largura;
    };
    static constexpr Valor kValores[QuantidadeValoresRedZ] = {
        {29, "#,###,###,##0.00", 16}, {46, "#,###,###,##0.00", 16}, {63, "#,###,###,##0.00", 16},
        {80, "#,###,###,##0.00", 16}, {97, "#,###,###,##0.00", 16}, {114, "#,###,###,##0.00", 16},
        {131, "###,###,##0.00", 14},  {146, "###,###,##0.00", 14}};
    const auto valores = [](shell::LinhaLista &linha, const std::array<Decimal, QuantidadeValoresRedZ> &v) {
        for (int i = 0; i < QuantidadeValoresRedZ; ++i) {
            const Valor &k = kValores[i];
            linha.textos.push_back(
                {k.coluna,
                 shell::FAlinhaDireita(
                     shell::FFormataNumero(QString::fromLatin1(k.mascara), v[std::size_t(i)]), k.largura)});
        }
    };
    std::array<Decimal, QuantidadeValoresRedZ> totais{};
    for (const DadosRedZ &d : linhas) {
        shell::LinhaLista linha;
        linha.textos.push_back({0, shell::FAlinhaDireita(d.pdv, 4)});
        linha.textos.push_back({6, shell::FAlinhaDireita(d.data.toString(QStringLiteral("dd/MM/yyyy")), 10)});
        linha.textos.push_back({20, shell::FAlinhaDireita(d.numUltRed, 4)});
        valores(linha, d.valores);
        pedido.linhas.push_back(linha);
        for (int i = 0; i < QuantidadeValoresRedZ; ++i)
            totais[std::size_t(i)] += d.valores[std::size_t(i)];
    }
    const QString traco = shell::FReplica(QStringLiteral("-"), 160);
    pedido.linhas.push_back({{{0, traco}}});
    shell::LinhaLista total;
    total.textos.push_back({0, QStringLiteral("TOTAIS .............")});
    valores(total, totais);
    pedido.linhas.push_back(total);
    pedido.linhas.push_back({{{0, traco}}});
}

} // namespace posto
