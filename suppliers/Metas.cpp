#include "Metas.h"

#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/MensagensFornecedores.h"

#include <algorithm>

namespace fornecedores {

namespace {

// The writes of one dialog action: all or nothing, the failure said with the action's lead.
template <typename F> void emTransacao(db::Conexao &c, const QString &lead, F &&escreve)
{
    shell::PIniciaTransacao(c);
    try {
        escreve();
        shell::PConfirmaTransacao(c);
    } catch (const shell::ErroNegocio &) {
        shell::PDesfazTransacao(c);
        throw;
    } catch (const std::exception &e) {
        shell::PDesfazTransacao(c);
        throw shell::ErroNegocio(lead + QString::fromUtf8(e.what()));
    }
}

std::vector<MetaComissao> metasDoPlano(db::Conexao &c, const QString &vendedor, int plano)
{
    std::vector<MetaComissao> v;
    for (const db::Linha &l : c.consultar(
             QStringLiteral("SELECT MC.CODMETA, MC.COMISSAO, M.VALORMAX FROM METACOMISSAO MC "
                            "INNER JOIN META M ON (MC.CODMETA = M.CODMETA) "
                            "WHERE MC.CODIGOCOMISSAO = :CodigoComissao AND MC.CODVENDEDOR = :CodVendedor"),
             {{QStringLiteral("CodigoComissao"), std::int64_t(plano)},
              {QStringLiteral("CodVendedor"), vendedor}}))
        v.push_back({int(l.inteiro(u"CODMETA")), l.decimal(u"VALORMAX"), l.decimal(u"COMISSAO")});
    std::stable_sort(v.begin(), v.end(),
                     [](const MetaComissao &a, const MetaComissao &b) { return a.valorMax < b.valorMax; });
    return v;
}

PlanoComissao planoDe(db::Conexao &c, const QString &vendedor, const db::Linha &l)
{
    PlanoComissao p;
    p.codigo = int(l.inteiro(u"CODIGOCOMISSAO"));
    p.validade = l.nulo(u"DATAVALIDADE") ? QDate() : l.data(u"DATAVALIDADE");
    p.padrao = l.inteiro(u"PADRAO") == 1;
    p.metas = metasDoPlano(c, vendedor, p.codigo);
    return p;
}

} // namespace

std::vector<Meta> FListaMetas(db::Conexao &conexao)
{
    std::vector<Meta> v;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODMETA, VALORMAX FROM META ORDER BY CODMETA")))
        v.push_back({int(l.inteiro(u"CODMETA")), l.decimal(u"VALORMAX")});
    return v;
}

std::optional<Meta> FLocalizaMeta(db::Conexao &conexao, int codigo)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT VALORMAX FROM META WHERE CODMETA = :CodMeta"),
                          {{QStringLiteral("CodMeta"), std::int64_t(codigo)}});
    if (r.vazio())
        return std::nullopt;
    return Meta{codigo, r.primeira().decimal(u"VALORMAX")};
}

int FProximaMeta(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT MAX(CODMETA) AS CODMETA FROM META"));
    return r.vazio() || r.primeira().nulo(u"CODMETA") ? 1 : int(r.primeira().inteiro(u"CODMETA")) + 1;
}

QString FValidaMeta(db::Conexao &conexao, int codigo, const Decimal &valorMax)
{
    if (valorMax <= Decimal(0))
        return QStringLiteral("Valor máximo não pode ser menor ou igual a zero.");
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODMETA FROM META WHERE CODMETA <> :CodMeta AND VALORMAX = :ValorMax"),
        {{QStringLiteral("CodMeta"), std::int64_t(codigo)}, {QStringLiteral("ValorMax"), valorMax}});
    if (!r.vazio())
        return QStringLiteral("Já existe a meta %1 cadastrada com o Valor Máximo informado.")
            .arg(r.primeira().inteiro(u"CODMETA"));
    return {};
}

void PGravaMeta(db::Conexao &conexao, const QString &modo, int codigo, const Decimal &valorMax)
{
    emTransacao(conexao, QStringLiteral("Ocorreu um erro durante o cadastro da meta:\r"), [&] {
        if (modo == u"I")
            conexao.executar(
                QStringLiteral("INSERT INTO META (CODMETA, VALORMAX) VALUES (:CodMeta, :ValorMax)"),
                {{QStringLiteral("CodMeta"), std::int64_t(codigo)}, {QStringLiteral("ValorMax"), valorMax}});
        else
            conexao.executar(
                QStringLiteral("UPDATE META SET VALORMAX = :ValorMax WHERE CODMETA = :CodMeta"),
                {{QStringLiteral("CodMeta"), std::int64_t(codigo)}, {QStringLiteral("ValorMax"), valorMax}});
    });
}

void PExcluiMeta(db::Conexao &conexao, int codigo)
{
    emTransacao(conexao, QStringLiteral("Ocorreu um erro durante a exclusão:\r"), [&] {
        conexao.executar(QStringLiteral("DELETE FROM META WHERE CODMETA = :CodMeta"),
                         {{QStringLiteral("CodMeta"), std::int64_t(codigo)}});
    });
}

QDate FMesValidade(const QString &texto, const QDate &hoje)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == u"/")
        return {};
    const QStringList partes = t.split(QLatin1Char('/'));
    bool okMes = false, okAno = true;
    const int mes = partes.value(0).trimmed().toInt(&okMes);
    const QString anoTexto = partes.value(1).trimmed();
    int ano = hoje.year();
    if (!anoTexto.isEmpty()) {
        ano = anoTexto.toInt(&okAno);
        if (okAno && anoTexto.size() <= 2)
            ano += 2000;
    }
    if (!okMes || !okAno || mes < 1 || mes > 12)
        return {};
    return QDate(ano, mes, 1);
}

std::vector<PlanoComissao> FPlanosVendedor(db::Conexao &conexao, const QString &codVendedor)
{
    std::vector<PlanoComissao> v;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT * FROM METAVENDEDOR WHERE CODVENDEDOR = :CodVendedor "
                                          "ORDER BY DATAVALIDADE"),
                           {{QStringLiteral("CodVendedor"), codVendedor}}))
        v.push_back(planoDe(conexao, codVendedor, l));
    return v;
}

std::optional<PlanoComissao> FLocalizaPlano(db::Conexao &conexao, const QString &codVendedor,
                                            const QDate &mes)
{
    const db::Resultado r =
        mes.isValid()
            ? conexao.consultar(
                  QStringLiteral("SELECT * FROM METAVENDEDOR WHERE CODVENDEDOR = :CodVendedor "
                                 "AND DATAVALIDADE = :DataValidade"),
                  {{QStringLiteral("CodVendedor"), codVendedor}, {QStringLiteral("DataValidade"), mes}})
            : conexao.consultar(QStringLiteral("SELECT * FROM METAVENDEDOR WHERE CODVENDEDOR = :CodVendedor "
                                               "AND PADRAO = 1"),
                                {{QStringLiteral("CodVendedor"), codVendedor}});
    if (r.vazio())
        return std::nullopt;
    return planoDe(conexao, codVendedor, r.primeira());
}

std::optional<PlanoComissao> FCarregaPlano(db::Conexao &conexao, const QString &codVendedor, int codigo)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT * FROM METAVENDEDOR WHERE CODVENDEDOR = :CodVendedor AND CODIGOCOMISSAO = :Codigo"),
        {{QStringLiteral("CodVendedor"), codVendedor}, {QStringLiteral("Codigo"), std::int64_t(codigo)}});
    if (r.vazio())
        return std::nullopt;
    return planoDe(conexao, codVendedor, r.primeira());
}

QString PAdicionaMetaPlano(db::Conexao &conexao, PlanoComissao &plano, int codMeta, const Decimal &comissao)
{
    if (codMeta <= 0)
        return QStringLiteral("Meta não pode ficar em branco.");
    const std::optional<Meta> meta = FLocalizaMeta(conexao, codMeta);
    if (!meta)
        return shell::kMsgCodigoNaoCadastradoPonto;
    const Decimal c = shell::FArredonda(2, comissao);
    if (c < Decimal(0))
        return QStringLiteral("Comissão não pode ser menor que zero.");
    if (c > Decimal(100))
        return QStringLiteral("Comissão não pode ser maior que 100%.");
    for (const MetaComissao &m : plano.metas)
        if (m.codMeta == codMeta)
            return QStringLiteral("A meta %1 já foi informada para essa comissão.").arg(codMeta);
    const auto pos = std::upper_bound(plano.metas.begin(), plano.metas.end(), meta->valorMax,
                                      [](const Decimal &v, const MetaComissao &m) { return v < m.valorMax; });
    plano.metas.insert(pos, {codMeta, meta->valorMax, c});
    return {};
}

QString FValidaPlano(db::Conexao &conexao, const QString &codVendedor, const QString &modo,
                     const PlanoComissao &plano)
{
    if (!plano.validade.isValid() && !plano.padrao)
        return QStringLiteral("Favor preencher o mês e o ano de validade.");
    if (plano.validade.isValid() && plano.padrao)
        return QStringLiteral("Comissão padrão não pode ter validade definida.");
    if (modo != u"I" && modo != u"A")
        return {};
    // Another plan of the seller for the month, or another default.
    if (plano.validade.isValid()) {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT CODIGOCOMISSAO FROM METAVENDEDOR WHERE CODVENDEDOR = :CodVendedor "
                           "AND CODIGOCOMISSAO <> :CodComissao AND DATAVALIDADE = :MesValidade"),
            {{QStringLiteral("CodVendedor"), codVendedor},
             {QStringLiteral("CodComissao"), std::int64_t(plano.codigo)},
             {QStringLiteral("MesValidade"), plano.validade}});
        if (!r.vazio())
            return fornecedores::kMsgComissaoJaCadastradaValidade;
    } else {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT CODIGOCOMISSAO FROM METAVENDEDOR WHERE CODVENDEDOR = :CodVendedor "
                           "AND PADRAO = 1 AND CODIGOCOMISSAO <> :CodigoComissao"),
            {{QStringLiteral("CodVendedor"), codVendedor},
             {QStringLiteral("CodigoComissao"), std::int64_t(plano.codigo)}});
        if (!r.vazio())
            return QStringLiteral("Já existe uma comissão padrão cadastrada.");
    }
    if (plano.metas.empty())
        return QStringLiteral("Comissão deve ter ao menos uma meta cadastrada.");
    return {};
}

int PGravaPlano(db::Conexao &conexao, const QString &codVendedor, const QString &modo,
                const PlanoComissao &plano)
{
    int codigo = plano.codigo;
    emTransacao(conexao, QStringLiteral("Ocorreu um erro durante a gravação da comissão:\r"), [&] {
        const db::Valor validade = plano.validade.isValid() ? db::Valor(plano.validade) : db::Nulo;
        const std::int64_t padrao = plano.padrao ? 1 : 0;
        if (modo == u"I") {
            const db::Resultado r = conexao.consultar(
                QStringLiteral("SELECT MAX(CODIGOCOMISSAO) AS CODIGOCOMISSAO FROM METAVENDEDOR "
                               "WHERE CODVENDEDOR = :CodVendedor"),
                {{QStringLiteral("CodVendedor"), codVendedor}});
            codigo = r.vazio() || r.primeira().nulo(u"CODIGOCOMISSAO")
                         ? 1
                         : int(r.primeira().inteiro(u"CODIGOCOMISSAO")) + 1;
            conexao.executar(
                QStringLiteral("INSERT INTO METAVENDEDOR (CODIGOCOMISSAO, CODVENDEDOR, PADRAO, DATAVALIDADE) "
                               "VALUES (:CodigoComissao, :CodVendedor, :Padrao, :DataValidade)"),
                {{QStringLiteral("CodigoComissao"), std::int64_t(codigo)},
                 {QStringLiteral("CodVendedor"), codVendedor},
                 {QStringLiteral("Padrao"), padrao},
                 {QStringLiteral("DataValidade"), validade}});
        } else {
            conexao.executar(
                QStringLiteral("UPDATE METAVENDEDOR SET PADRAO = :Padrao, DATAVALIDADE = :DataValidade "
                               "WHERE CODVENDEDOR = :CodVendedor AND CODIGOCOMISSAO = :CodigoComissao"),
                {{QStringLiteral("Padrao"), padrao},
                 {QStringLiteral("DataValidade"), validade},
                 {QStringLiteral("CodVendedor"), codVendedor},
                 {QStringLiteral("CodigoComissao"), std::int64_t(codigo)}});
        }
        // The plan's goals become the list: this seller's plan only.
        conexao.executar(QStringLiteral("DELETE FROM METACOMISSAO WHERE CODVENDEDOR = :CodVendedor "
                                        "AND CODIGOCOMISSAO = :CodigoComissao"),
                         {{QStringLiteral("CodVendedor"), codVendedor},
                          {QStringLiteral("CodigoComissao"), std::int64_t(codigo)}});
        for (const MetaComissao &m : plano.metas)
            conexao.executar(
                QStringLiteral("INSERT INTO METACOMISSAO (CODIGOCOMISSAO, CODVENDEDOR, CODMETA, COMISSAO) "
                               "VALUES (:CodigoComissao, :CodVendedor, :CodMeta, :Comissao)"),
                {{QStringLiteral("CodigoComissao"), std::int64_t(codigo)},
                 {QStringLiteral("CodVendedor"), codVendedor},
                 {QStringLiteral("CodMeta"), std::int64_t(m.codMeta)},
                 {QStringLiteral("Comissao"), m.comissao}});
    });
    return codigo;
}

void PExcluiPlano(db::Conexao &conexao, const QString &codVendedor, int codigo)
{
    emTransacao(conexao, QStringLiteral("Ocorreu um erro durante a exclusão:\r"), [&] {
        for (const char *tabela : {"METACOMISSAO", "METAVENDEDOR"})
            conexao.executar(QStringLiteral("DELETE FROM %1 WHERE CODVENDEDOR = :CodVendedor "
                                            "AND CODIGOCOMISSAO = :CodigoComissao")
                                 .arg(QLatin1String(tabela)),
                             {{QStringLiteral("CodVendedor"), codVendedor},
                              {QStringLiteral("CodigoComissao"), std::int64_t(codigo)}});
    });
}

} // namespace fornecedores
