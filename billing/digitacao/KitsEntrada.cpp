#include "KitsEntrada.h"

#include "billing/digitacao/LiberacaoEntrada.h"
#include "billing/digitacao/SqlPedido.h"
#include "products/LocalizaPorChave.h"
#include "products/Produto.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QStringList>

#include <algorithm>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

Decimal precoDe(db::Conexao &c, const PrecoKit &p, const QString &codProd)
{
    const std::optional<db::Linha> l = produtos::FProdutoVenda(c, p.codEmpresa, p.precoPorFilial, codProd);
    return l ? l->decimal(PCampoPrecoKit(p.numero)) : Decimal();
}

std::vector<std::pair<QString, Decimal>> padrao(db::Conexao &c, const QString &codKit)
{
    std::vector<std::pair<QString, Decimal>> v;
    for (const db::Linha &l :
         c.consultar(S("SELECT CODPROD, QUANTIDADE FROM KITPADRAO WHERE CODKIT = :PCODKIT ORDER BY CODPROD"),
                     {{S("PCODKIT"), codKit}}))
        v.emplace_back(l.texto(u"CODPROD"), l.decimal(u"QUANTIDADE"));
    return v;
}

std::optional<Decimal> quantidadePadrao(db::Conexao &c, const QString &codKit, const QString &codProd)
{
    const db::Resultado r =
        c.consultar(S("SELECT QUANTIDADE FROM KITPADRAO WHERE CODKIT = :PCODKIT AND CODPROD = :PCODPROD"),
                    {{S("PCODKIT"), codKit}, {S("PCODPROD"), codProd}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().decimal(u"QUANTIDADE");
}

Decimal estoqueDe(db::Conexao &c, const QString &codEmpresa, const QString &codProd)
{
    Decimal total;
    for (const db::Linha &l : PMontaSqlCompProd(codEmpresa, codProd, {}).roda(c))
        total += l.decimal(u"ESTOQUE");
    return total;
}

Decimal custoDe(db::Conexao &c, const QString &codEmpresa, const QString &codProd)
{
    const db::Resultado r = PMontaSqlCompProd(codEmpresa, codProd, {}).roda(c);
    return r.vazio() ? Decimal() : r.primeira().decimal(u"PRECOCUSTO");
}

std::unique_ptr<estoque::TComponenteKit> componente(const QString &codProd, const Decimal &q,
                                                    const Decimal &p)
{
    auto c = std::make_unique<estoque::TComponenteKit>();
    c->PAtribuiCodProd(codProd);
    c->PAtribuiQuantidade(q);
    c->PAtribuiPreco(p);
    return c;
}

} // namespace

int FModoPrecoKit(db::Conexao &conexao)
{
    bool ok = false;
    const int n = shell::FValorParametro(conexao, "PARAPDV", "PRECOKIT").trimmed().toInt(&ok);
    return ok && n > 0 ? n : 1;
}

QString PCampoPrecoKit(int numero)
{
    switch (numero) {
    case 1:
        return S("PRECO");
    case 2:
        return S("PRECO2");
    case 3:
        return S("PRECO3");
    default:
        return S("PRECO4");
    }
}

std::vector<ComponentePadrao> FLocalizaComponentesKit(db::Conexao &conexao, const QString &codProd,
                                                      const PrecoKit &preco)
{
    std::vector<ComponentePadrao> v;
    if (codProd.trimmed().isEmpty() || codProd.size() >= 7)
        return v;
    for (const auto &[cod, q] : padrao(conexao, codProd))
        v.push_back({cod, q, precoDe(conexao, preco, cod)});
    return v;
}

bool FEhKit(db::Conexao &conexao, const QString &codProd)
{
    if (codProd.trimmed().isEmpty() || codProd.size() >= 7)
        return false;
    return !conexao
                .consultar(S("SELECT FIRST 1 1 FROM KITPADRAO WHERE CODKIT = :PCODKIT"),
                           {{S("PCODKIT"), codProd}})
                .vazio();
}

bool PMontaKitItem(db::Conexao &c, estoque::TColecaoKit &colecao, const ItemKit &item, const PrecoKit &preco,
                   const EditorKit &editor)
{
    const std::vector<ComponentePadrao> componentes = FLocalizaComponentesKit(c, item.codKit, preco);
    if (componentes.empty())
        return false;
    const int indice = colecao.FIndiceKit(item.codKit);
    std::unique_ptr<estoque::TKit> novo;
    estoque::TKit *kit = nullptr;
    if (indice < 0) {
        novo = std::make_unique<estoque::TKit>();
        novo->PAtribuiCodKit(item.codKit);
        auto lista = std::make_unique<estoque::TComponentesKit>();
        for (const ComponentePadrao &p : componentes)
            lista->adiciona(componente(p.codProd, p.quantidade, p.preco));
        novo->PAtribuiComponentes(std::move(lista));
        kit = novo.get();
    } else {
        kit = colecao.FRetornaKit(indice);
        if (!kit->FRetornaComponentes())
            kit->PAtribuiComponentes(std::make_unique<estoque::TComponentesKit>());
        // The components sold with the stored item, when there are any.
        db::Resultado vendidos;
        if (item.opcaoItem == shell::ModoTela::Alteracao)
            vendidos = FMontaSqlBaixaNf(item.codEmpresa, S("51"), item.codPedido, item.codKit).roda(c);
        estoque::TComponentesKit &lista = *kit->FRetornaComponentes();
        for (int i = 0; i < lista.quantidade(); ++i) {
            estoque::TComponenteKit &comp = *lista.item(i);
            const QString cod = comp.FRetornaCodProd();
            if (!vendidos.vazio()) {
                for (const db::Linha &l : vendidos)
                    if (l.texto(u"CODPROD") == cod && l.decimal(u"QUANTIDADE") == comp.FRetornaQuantidade() &&
                        item.quantidadeGravada.sinal() != 0) {
                        comp.PAtribuiQuantidade(l.decimal(u"QUANTIDADE") / item.quantidadeGravada);
                        break;
                    }
            } else if (const std::optional<Decimal> q = quantidadePadrao(c, item.codKit, cod)) {
                comp.PAtribuiQuantidade(*q);
            }
            comp.PAtribuiPreco(quantidadePadrao(c, item.codKit, cod) ? precoDe(c, preco, cod) : Decimal());
        }
    }
    if (editor) {
        const bool editavel =
            shell::FParametroSim(c, "PARANF", "ALTERACOMPONENTESKIT") &&
            (item.opcaoItem == shell::ModoTela::Inclusao || item.opcaoItem == shell::ModoTela::Alteracao);
        editor(*kit, editavel);
    }
    if (novo)
        colecao.adiciona(std::move(novo));
    return true;
}

void PCarregaKitItem(db::Conexao &c, std::unique_ptr<estoque::TColecaoKit> &colecao,
                     const QString &codEmpresa, const QString &codPedido, const QString &codKit)
{
    if (!FEhKit(c, codKit))
        return;
    auto kit = std::make_unique<estoque::TKit>();
    kit->PAtribuiCodKit(codKit);
    auto lista = std::make_unique<estoque::TComponentesKit>();
    for (const db::Linha &l : c.consultar(S("SELECT CODPROD, QUANTIDADE, PRECOVENDA, PRECOCUSTO, "
                                            "UNIDADESAIDA FROM BAIXANF WHERE CODEMPRESA = "
                                            ":PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
                                            ":PCODPEDIDO AND CODKIT = :PCODKIT"),
                                          {{S("PCODEMPRESA"), codEmpresa},
                                           {S("PTIPOPEDIDO"), S("51")},
                                           {S("PCODPEDIDO"), codPedido},
                                           {S("PCODKIT"), codKit}}))
        lista->adiciona(componente(l.texto(u"CODPROD"), l.decimal(u"QUANTIDADE"), l.decimal(u"PRECOVENDA")));
    kit->PAtribuiComponentes(std::move(lista));
    colecao = std::make_unique<estoque::TColecaoKit>();
    colecao->adiciona(std::move(kit));
}

std::vector<estoque::ComponenteKitImpresso> FComponentesVendidosKit(db::Conexao &c, const QString &codEmpresa,
                                                                    const QString &tipoPedido,
                                                                    const QString &codPedido,
                                                                    const QString &codKit)
{
    std::vector<estoque::ComponenteKitImpresso> r;
    for (const db::Linha &l : c.consultar(
             S("SELECT CODPROD, QUANTIDADE FROM BAIXANF WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO "
               "= :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO AND CODKIT = :PCODKIT ORDER BY CODPROD"),
             {{S("PCODEMPRESA"), codEmpresa},
              {S("PTIPOPEDIDO"), tipoPedido},
              {S("PCODPEDIDO"), codPedido},
              {S("PCODKIT"), codKit}}))
        r.push_back({l.texto(u"CODPROD").trimmed(), l.decimal(u"QUANTIDADE"), std::nullopt});
    return r;
}

void PExcluiComponentesKit(db::Conexao &c, const QString &codEmpresa, const QString &codPedido,
                           const QString &codKit, const QString &tipoPedido)
{
    c.executar(
        S("DELETE FROM BAIXANF WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODKIT = "
          ":K"),
        {{S("E"), codEmpresa}, {S("T"), tipoPedido}, {S("P"), codPedido}, {S("K"), codKit}});
}

void PGravaComponentesKit(db::Conexao &c, const estoque::TColecaoKit *colecao, const GravacaoKit &g)
{
    struct Linha
    {
        QString codProd;
        Decimal quantidade, preco;
    };
    std::vector<Linha> linhas;
    const int indice = colecao ? colecao->FIndiceKit(g.codKit) : -1;
    const estoque::TComponentesKit *lista =
        indice >= 0 ? colecao->FRetornaKit(indice)->FRetornaComponentes() : nullptr;
    if (lista) {
        for (int i = 0; i < lista->quantidade(); ++i) {
            const estoque::TComponenteKit &comp = *lista->item(i);
            Decimal q = comp.FRetornaQuantidade() * g.quantidade;
            if (!g.alteraComponentes)
                if (const std::optional<Decimal> p = quantidadePadrao(c, g.codKit, comp.FRetornaCodProd()))
                    q = *p * g.quantidade;
            linhas.push_back({comp.FRetornaCodProd(), q, comp.FRetornaPreco()});
        }
    } else {
        for (const ComponentePadrao &p : FLocalizaComponentesKit(c, g.codKit, g.preco))
            linhas.push_back({p.codProd, p.quantidade * g.quantidade, p.preco});
    }
    if (linhas.empty())
        throw shell::ErroNegocio(S("Não há itens selecionados para o kit ") + g.codKit + S("."));
    for (const Linha &l : linhas) {
        const std::optional<produtos::Produto> p = produtos::FLeProduto(c, l.codProd);
        c.executar(S("INSERT INTO BAIXANF(CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, "
                     "PRECOVENDA, PRECOCUSTO, UNIDADESAIDA) VALUES (:E, :T, :P, :K, :C, :Q, :PV, :PC, :U)"),
                   {{S("E"), g.codEmpresa},
                    {S("T"), g.tipoPedido},
                    {S("P"), g.codPedido},
                    {S("K"), g.codKit},
                    {S("C"), l.codProd},
                    {S("Q"), l.quantidade},
                    {S("PV"), l.preco},
                    {S("PC"), custoDe(c, g.codEmpresa, l.codProd)},
                    {S("U"), p ? p->unidadeSaida.trimmed() : QString()}});
    }
}

void PRegravaComponentesKit(db::Conexao &c, const estoque::TColecaoKit *colecao, const GravacaoKit &g)
{
    PExcluiComponentesKit(c, g.codEmpresa, g.codPedido, g.codKit, g.tipoPedido);
    PGravaComponentesKit(c, colecao, g);
}

std::optional<Decimal> FEstoqueKit(db::Conexao &c, const estoque::TColecaoKit *colecao, const QString &codKit,
                                   const QString &codEmpresa)
{
    const int indice = colecao ? colecao->FIndiceKit(codKit) : -1;
    if (indice < 0 || !colecao->FRetornaKit(indice)->FRetornaComponentes())
        return std::nullopt;
    const estoque::TComponentesKit &lista = *colecao->FRetornaKit(indice)->FRetornaComponentes();
    std::optional<Decimal> menor;
    for (int i = 0; i < lista.quantidade(); ++i) {
        const estoque::TComponenteKit &comp = *lista.item(i);
        if (comp.FRetornaQuantidade().sinal() <= 0)
            continue;
        // Services and generic lines keep no stock: they never limit the kit.
        const QString codProd = comp.FRetornaCodProd().trimmed();
        if (codProd.startsWith(u'P', Qt::CaseInsensitive))
            continue;
        if (const std::optional<produtos::Produto> p = produtos::FLeProduto(c, codProd);
            p && p->tipoProd.trimmed() == QLatin1String("S"))
            continue;
        const Decimal kits = (estoqueDe(c, codEmpresa, comp.FRetornaCodProd()) / comp.FRetornaQuantidade())
                                 .arredondado(0, Decimal::Arredondamento::Truncar);
        if (!menor || kits < *menor)
            menor = kits;
    }
    return menor;
}

shell::Recusa FEstoqueComponentesKit(db::Conexao &c, const QString &codEmpresa, const QString &codPedido,
                                     const QString &codKit, const QString &acao, const SenhaKit &senha)
{
    shell::Recusa r;
    if (acao == QLatin1String("I") || !FEhKit(c, codKit))
        return r;
    std::unique_ptr<estoque::TColecaoKit> colecao;
    PCarregaKitItem(c, colecao, codEmpresa, codPedido, codKit);
    if (!colecao)
        return r;
    const estoque::TComponentesKit &lista = *colecao->FRetornaKit(0)->FRetornaComponentes();
    for (int i = 0; i < lista.quantidade(); ++i) {
        const estoque::TComponenteKit &comp = *lista.item(i);
        const std::optional<produtos::Produto> p = produtos::FLeProduto(c, comp.FRetornaCodProd());
        if (p && p->tipoProd.trimmed() == QLatin1String("S"))
            continue;
        if (estoqueDe(c, codEmpresa, comp.FRetornaCodProd()) >= comp.FRetornaQuantidade())
            continue;
        const QString texto = S("O estoque do componente ") + comp.FRetornaCodProd() + S(" - ") +
                              (p ? p->descricao.trimmed() : QString()) +
                              S(" do KIT não é suficiente para compor todo o KIT. ");
        if (acao == QLatin1String("A")) {
            r.avisa(texto, shell::TipoMensagem::Informacao);
        } else if (acao == QLatin1String("B")) {
            r.texto = texto + S("O KIT não poderá ser informado.");
            r.tipo = shell::TipoMensagem::Informacao;
            return r;
        } else {
            if (senha && FSenhaAutorizEntrada(c, *senha))
                continue;
            r.texto = texto + S("Informe a senha para que o KIT possa ser utilizado.");
            r.campo = kCampoSenhaLiberacao;
            r.tipo = shell::TipoMensagem::Informacao;
            return r;
        }
    }
    return r;
}

shell::Recusa FEstoqueKitsPedido(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                                 const QString &codCliente, const QString &codPedido, const SenhaKit &senha)
{
    const QString acao = shell::FValorParametro(c, "PARATLM", "ACAONFSEMESTOQUE").trimmed();
    shell::Recusa total;
    for (const db::Linha &l : FMontaSqlPedidoI(codEmpresa, tipoPedido, codPedido, codCliente).roda(c)) {
        const QString codProd = l.texto(u"CODPROD");
        if (!FEhKit(c, codProd))
            continue;
        shell::Recusa r = FEstoqueComponentesKit(c, codEmpresa, codPedido, codProd, acao, senha);
        total.avisos.insert(total.avisos.end(), r.avisos.begin(), r.avisos.end());
        if (r.recusada()) {
            r.avisos = total.avisos;
            return r;
        }
    }
    return total;
}

} // namespace faturamento
