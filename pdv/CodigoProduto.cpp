#include "pdv/CodigoProduto.h"

#include "pdv/PrecosPdv.h"

#include "products/LocalizaPorChave.h"
#include "shell/db/Erros.h"
#include "shell/financeiro/Moeda.h"

#include <exception>

namespace pdv {

namespace {

QString chaveDobrada(QString chave)
{
    chave.replace(u'ê', u'E').replace(u'Ê', u'E').replace(u'ó', u'O').replace(u'Ó', u'O').replace(u'ê', u'E');
    chave.replace(u'é', u'E').replace(u'É', u'E');
    return chave.toUpper();
}

AchadoProduto achado(const ProdutoPdv &p, const char *chave, const QString &codigo)
{
    return {p, QString::fromUtf8(chave), codigo, {}};
}

shell::Recusa recusaCodigo(const QString &texto, shell::TipoMensagem tipo = shell::TipoMensagem::Aviso)
{
    return shell::Recusa::de(texto, QStringLiteral("GridPDV"), tipo);
}

} // namespace

std::optional<AchadoProduto> FBuscaProdutoBalanca(IConsultaProdutos &consulta, const QString &codigo,
                                                  const LayoutEtiqueta &layout)
{
    const std::optional<QString> ref = FReferenciaEtiqueta(codigo, layout);
    if (!ref)
        return std::nullopt;
    std::vector<ProdutoPdv> ps = consulta.porInicioReferencia(*ref);
    if (ps.empty())
        return std::nullopt;
    AchadoProduto a = achado(ps.front(), produtos::ChaveReferencia, codigo);
    a.mesmaReferencia = std::move(ps);
    return a;
}

std::optional<AchadoProduto> FBuscaProdutoGbrs(IConsultaProdutos &consulta, const QString &codigo, bool enter)
{
    auto porReferencia = [&](const QString &ref) -> std::optional<AchadoProduto> {
        std::vector<ProdutoPdv> ps = consulta.porReferencia(ref.left(20));
        if (ps.empty())
            return std::nullopt;
        AchadoProduto a = achado(ps.front(), produtos::ChaveReferencia, codigo);
        a.mesmaReferencia = std::move(ps);
        return a;
    };
    auto comoCodigoBarras = [&](const QString &ref) -> std::optional<AchadoProduto> {
        if (auto a = porReferencia(ref))
            return a;
        const QString t = ref.trimmed();
        if (t.size() == 12)
            return porReferencia(QStringLiteral("0") + t);
        if (t.size() >= 14)
            return porReferencia(t.mid(1, 13));
        return std::nullopt;
    };
    if (codigo.size() > 6) {
        if (auto a = comoCodigoBarras(codigo))
            return a;
    } else if (enter) {
        const QString cod = codigo.left(6).trimmed().rightJustified(6, u'0');
        if (std::optional<ProdutoPdv> p = consulta.porCodigo(cod))
            return achado(*p, produtos::ChaveCodigoProduto, cod);
    }
    const std::optional<QString> atual = consulta.referenciaAtual(codigo);
    if (!atual)
        return std::nullopt;
    return comoCodigoBarras(*atual);
}

shell::Recusa FValidaItemPDV(const QString &codProd, bool bloqueiaAvulsos, bool bloqueiaSemCusto,
                             const std::function<Decimal()> &precoCusto)
{
    const QString c = codProd.trimmed();
    if (c.isEmpty())
        return shell::Recusa::semTexto(QStringLiteral("GridPDV"));
    if (bloqueiaAvulsos && !c.front().isDigit())
        return recusaCodigo(QStringLiteral("Não devem ser utilizados produtos avulsos nesta rotina."));
    if (bloqueiaSemCusto && (!precoCusto || precoCusto().zero()))
        return recusaCodigo(QStringLiteral("Este produto não possui preço de custo."));
    return {};
}

QString FReferenciaAtualCodigo(IConsultaProdutos &consulta, const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return codigo;
    if (std::optional<QString> atual = consulta.referenciaAtual(c); atual && !atual->trimmed().isEmpty())
        return atual->trimmed();
    return codigo;
}

ResolucaoCodigo FProcCodProd(IConsultaProdutos &consulta, const QString &texto, const ContextoCodigo &ctx)
{
    ResolucaoCodigo r;
    QString codigo = texto.trimmed();
    if (codigo.isEmpty()) {
        r.recusa = shell::Recusa::semTexto(QStringLiteral("GridPDV"));
        return r;
    }
    auto recusa = [&](const QString &t, shell::TipoMensagem tipo = shell::TipoMensagem::Aviso) {
        r.recusa = recusaCodigo(t, tipo);
        r.codigo.clear();
        r.produto.reset();
        return r;
    };

    // Generic codes are padded unless a product is registered under the text as typed.
    codigo = codigo.toUpper();
    if (const QString normal = FNormalizaCodigoGenerico(codigo); normal != codigo) {
        QString tentativa = codigo, chave;
        if (!consulta.porChaves(tentativa, 13, chave))
            codigo = normal;
    }

    std::optional<AchadoProduto> a;
    if (!ctx.buscaInteligRef) {
        a = FBuscaProdutoBalanca(consulta, codigo, ctx.etiqueta);
        if (a)
            r.etiqueta = true;
        else {
            QString c = codigo, chave;
            if (std::optional<ProdutoPdv> p = consulta.porChaves(c, ctx.enter ? 13 : 0, chave)) {
                a = AchadoProduto{*p, chave, c, {}};
                if (chaveDobrada(chave) == u"REFERENCIA")
                    a->mesmaReferencia = consulta.porReferencia(c);
            }
        }
    } else {
        a = FBuscaProdutoGbrs(consulta, codigo, ctx.enter);
    }

    if (!a && ctx.controleGrade) {
        if (std::optional<std::pair<QString, QString>> g = consulta.gradePorCodBarra(codigo)) {
            if (std::optional<ProdutoPdv> p = consulta.porCodigo(g->first)) {
                a = AchadoProduto{*p, QStringLiteral("Cód.Barra Grade"), p->codProd, {}};
                r.codGrade = g->second.left(4);
                r.completaLinha = true;
            }
        }
        if (!a) {
            const std::optional<ProdutoPdv> p = consulta.porCodigo(codigo.left(6).trimmed());
            if (!p)
                return recusa(QStringLiteral("Produto não cadastrado."));
            a = AchadoProduto{*p, QString(), p->codProd, {}};
            const QString grade = codigo.mid(6, 11).trimmed();
            if (!grade.isEmpty()) {
                r.codGrade = grade.left(4);
                r.completaLinha = true;
            }
        }
    }
    if (!a) {
        const QString cod = codigo.rightJustified(6, u'0');
        const std::optional<ProdutoPdv> p = consulta.porCodigo(cod);
        // An import skips the line of a product it may not sell, as it does an excluded one.
        r.linhaRecusada = ctx.importandoOrcamento && p && (!p->ativo || p->bloqueado);
        if (p && !p->ativo)
            return recusa(QStringLiteral("Produto desativado."));
        if (p && p->bloqueado)
            return recusa(QStringLiteral("Produto bloqueado para venda."));
        if (ctx.importandoOrcamento) {
            r.linhaRecusada = true;
            return recusa(QStringLiteral("O Produto ") + cod +
                              QStringLiteral(" foi excluído do cadastro.\n") +
                              QStringLiteral("Não poderá portanto fazer parte da venda."),
                          shell::TipoMensagem::Informacao);
        }
        return recusa(QStringLiteral("Código não cadastrado."));
    }

    const ProdutoPdv &p = a->produto;
    r.produto = p;
    r.chave = a->chave;
    r.codigo = p.codProd;
    const bool generico = FCodigoGenerico(p.codProd);
    if (const QString grupo = ctx.grupoCombustivel.trimmed();
        !grupo.isEmpty() && p.codGrupo.trimmed() == grupo)
        return recusa(
            QStringLiteral("Para esta operação só podem ser lançado produtos que não sejam do grupo "
                           "de combustíveis."));
    if (!p.ativo && !generico) {
        if (ctx.importandoOrcamento) {
            r.linhaRecusada = true;
            return recusa(QStringLiteral("O Produto ") + p.codProd + QStringLiteral(" está desativado.\n") +
                              QStringLiteral("Não poderá portanto fazer parte da venda."),
                          shell::TipoMensagem::Informacao);
        }
        return recusa(QStringLiteral("Produto desativado."));
    }
    if (p.bloqueado && !generico) {
        r.linhaRecusada = ctx.importandoOrcamento;
        return recusa(QStringLiteral("Produto ") + p.codProd + QStringLiteral(" bloqueado para venda."),
                      shell::TipoMensagem::Informacao);
    }

    // Stock: never while a quote is imported, nor before the line has its grade (a product with
    // grades gets it in the grade column); by code only (references and bar codes pass "S"). Services
    // without serials and operations of type "A" (goods coming in) take none.
    const QString gradeCelula = !r.codGrade.isEmpty() ? r.codGrade
                                : p.grade < 1         ? QStringLiteral("0000")
                                                      : ctx.gradeLinha.trimmed().left(4);
    const bool servicoSemSerie = p.tipoProd == u"S" && !p.controleSerie;
    if (!ctx.importandoOrcamento && !gradeCelula.isEmpty())
        r.linhaEstoque = ResolucaoCodigo::LinhaEstoque{
            p.codProd, p.grade < 1 || p.grade == 2 ? QStringLiteral("0000") : gradeCelula};
    if (!ctx.importandoOrcamento && !gradeCelula.isEmpty() &&
        (ctx.validarEstoque == u"S" || ctx.validarEstoque == u"A") && p.codProdBaixa.trimmed().isEmpty() &&
        !generico && !servicoSemSerie && ctx.tpOperacao.trimmed().toUpper() != u"A") {
        const QString grade = r.linhaEstoque->codGrade;
        std::optional<Decimal> disponivel;
        if (const std::optional<EstoqueKit> kit = ctx.estoqueKit ? ctx.estoqueKit(p.codProd) : std::nullopt)
            disponivel = kit->kits; // components that set no limit leave the kit unchecked
        else
            disponivel = consulta.estoqueDisponivel(p.codProd, grade);
        const bool grupoValidado = !ctx.validaEstoqueGrupo || ctx.validaEstoqueGrupo(p.codProd);
        if (disponivel && *disponivel <= Decimal(0) && grupoValidado) {
            if (ctx.validarEstoque == u"S" && chaveDobrada(r.chave) == u"CODIGO PRODUTO" &&
                !ctx.prontaEntrega) {
                r.semEstoque = true;
                return recusa(QStringLiteral("Estoque insuficiente."));
            }
            if (ctx.validarEstoque == u"A" && ctx.avisaSemEstoque)
                r.avisos.push_back({shell::TipoMensagem::Aviso,
                                    QStringLiteral("Não há estoque para o Produto ") + p.codProd + u'.'});
        }
    }

    if (ctx.listaMesmaReferencia && chaveDobrada(r.chave) == u"REFERENCIA" && a->mesmaReferencia.size() > 1) {
        for (const ProdutoPdv &o : a->mesmaReferencia)
            if (o.ativo && !o.bloqueado)
                r.escolhaReferencia.push_back(o);
        if (!r.escolhaReferencia.empty()) {
            r.recusa = shell::Recusa::semTexto(QStringLiteral("GridProdRef"));
            return r;
        }
    }

    if (ctx.produtoRepetido && ctx.produtoRepetido(p.codProd))
        return recusa(QStringLiteral("Produto já registrado para esta grade neste PDV."));
    if (p.tipoProd == u"S" && !ctx.tpOperacao.isEmpty() && ctx.tpOperacao != u"1" && ctx.tpOperacao != u"A" &&
        ctx.tpOperacao != u"4")
        return recusa(QStringLiteral("Tipo de operação inválida para um produto de serviço."));

    // Prices: a quote's line keeps its own where prices are fixed; PrecoLinha follows the
    // reservation, the quote being imported or the dollar price.
    const std::optional<PrecoOrcamento> orc = ctx.itemOrcamento ? ctx.itemOrcamento(p.codProd) : std::nullopt;
    auto precoOrcamento = [&] {
        return FPrecoItemOrcamento(orc->precoUnit, orc->descontoVlr, ctx.taxaAumento).arredondado(2);
    };
    if (orc && (ctx.alteraPrecoPdv == u"N" || ctx.forcaPreco))
        r.preco = precoOrcamento();
    else
        r.preco = ctx.preenchePreco ? ctx.preenchePreco(p) : p.precos.preco;
    r.precoLinha = r.preco;
    if (ctx.precoReserva) {
        r.precoLinha = FComAcrescimo(*ctx.precoReserva, ctx.taxaAumento).arredondado(2);
    } else if (ctx.importandoOrcamento && orc) {
        r.precoLinha = precoOrcamento();
    } else if (p.precoDolar > Decimal(0) && ctx.converteDolar) {
        if (const std::optional<Decimal> d = ctx.converteDolar(p.precoDolar)) {
            r.precoLinha = *d;
            if (r.preco.zero())
                r.preco = FComAcrescimo(*d, ctx.taxaAumento);
        }
    }

    if (r.etiqueta)
        r.quantidade = FQuantidadeEtiqueta(codigo, ctx.etiqueta, p.unidade, r.preco, Decimal(1));

    if (shell::Recusa v =
            FValidaItemPDV(p.codProd, ctx.bloqueiaAvulsos, ctx.bloqueiaSemCusto,
                           [&] { return ctx.precoCusto ? ctx.precoCusto(p.codProd) : Decimal(0); });
        v) {
        r.recusa = v;
        r.codigo.clear();
        r.produto.reset();
        r.quantidade.reset();
    }
    return r;
}

PassoCodigo FEnterCodigo(ItemPedido &item, IConsultaProdutos &consulta, const ContextoCodigo &ctx,
                         bool permiteLoteNoPdv, bool incluiProdAuto)
{
    PassoCodigo pc;
    PassoGrade &passo = pc.passo;
    const QString digitado = FNormalizaCodigoGenerico(item.codProd);
    const Decimal precoAnterior = item.precoUnit;
    pc.resolucao = FProcCodProd(consulta, FReferenciaAtualCodigo(consulta, digitado), ctx);
    const ResolucaoCodigo &res = pc.resolucao;
    if (res.recusa.recusada()) {
        item.codProd = res.codigo;
        passo.recusa = res.recusa;
        passo.coluna = ColCodigo;
        return pc;
    }
    const ProdutoPdv &p = *res.produto;
    const bool mesmoCodigo = digitado == res.codigo && !precoAnterior.zero();
    item.codProd = res.codigo;
    if (!FCodigoGenerico(p.codProd) || item.descricao.trimmed().isEmpty())
        item.descricao = p.descricao;
    // An order from a quote keeps the description the quote typed for the product.
    if (const QString doOrcamento = ctx.descricaoOrcamento ? ctx.descricaoOrcamento(p.codProd) : QString();
        !doOrcamento.isEmpty()) {
        item.descricao = doOrcamento;
        item.naoCadastrado = true;
    }
    item.unidade = p.unidade;
    item.referencia = p.referencia;
    item.codGrade = res.codGrade.isEmpty() ? QStringLiteral("0000") : res.codGrade;
    item.textoGrade = p.grade < 1 ? kTextoGradePadrao : item.codGrade;
    item.precoUnit = mesmoCodigo ? precoAnterior : res.preco;
    pc.precoMantido = mesmoCodigo;
    if (item.tipoPreco.isEmpty())
        item.tipoPreco = QStringLiteral("1");
    if (res.quantidade)
        item.quantidade = *res.quantidade;
    else if (item.quantidade.zero())
        item.quantidade = Decimal(1);

    if (const shell::Recusa serie = FRecusaControleSerie(p.controleSerie); serie.recusada())
        passo.recusa = serie;
    else if (const shell::Recusa lote = FRecusaControleLote(p.controleLote, permiteLoteNoPdv);
             lote.recusada())
        passo.recusa = lote;
    if (passo.recusa.recusada()) {
        PApagaProduto(item);
        passo.coluna = ColCodigo;
    } else if (FCodigoGenerico(p.codProd))
        passo.coluna = ColDescricao;
    else if (p.grade > 0 && res.codGrade.isEmpty())
        passo.coluna = ColGrade;
    else if (incluiProdAuto || res.etiqueta)
        passo.concluida = true;
    else
        passo.coluna = ColQuantidade;
    return pc;
}

namespace {

ProdutoPdv produtoDaLinha(const db::Linha &l)
{
    ProdutoPdv p;
    p.codProd = l.texto(u"CODPROD");
    p.descricao = l.texto(u"DESCRICAO");
    p.unidade = l.texto(u"UNIDADESAIDA");
    p.referencia = l.texto(u"REFERENCIA");
    p.tipoProd = l.texto(u"TIPOPROD");
    p.codGrupo = l.texto(u"CODGRUPO");
    p.codProdBaixa = l.texto(u"CODPRODBAIXA");
    p.ativo = l.texto(u"ATIVO") != u"N";
    p.bloqueado = l.texto(u"PRODBLOQUEADO") == u"S";
    p.aceitaPrecoZero = l.texto(u"ACEITAPRECOZERO") == u"S";
    p.controleSerie = l.texto(u"CONTROLESERIE") == u"S";
    p.controleLote = l.texto(u"CONTROLELOTE") == u"S";
    p.grade = int(l.inteiro(u"GRADE"));
    p.multiplo = l.decimal(u"MULTIPLO");
    p.precos.preco = l.decimal(u"PRECO");
    p.precos.preco2 = l.decimal(u"PRECO2");
    p.precos.preco3 = l.decimal(u"PRECO3");
    p.precos.preco4 = l.decimal(u"PRECO4");
    p.precos.precoPromo = l.decimal(u"PRECOPROMO");
    p.precos.iniPromo = l.data(u"DATAINIPROMO");
    p.precos.fimPromo = l.data(u"DATAFIMPROMO");
    p.precoDolar = l.decimal(u"PRECODOLAR");
    return p;
}

class ConsultaBanco final : public IConsultaProdutos
{
public:
    ConsultaBanco(db::Conexao &c, const QString &filial, const QString &precoPorFilial)
        : m_cx(c), m_filial(filial), m_precoPorFilial(precoPorFilial), m_chaves(produtos::FChavesPesquisa(c))
    {
    }
    // A text longer than the column holds matches no row (binding it would be refused).
    std::optional<ProdutoPdv> porCodigo(const QString &codProd) override
    {
        if (codProd.size() > 6)
            return std::nullopt;
        if (std::optional<db::Linha> l = produtos::FProdutoVenda(m_cx, m_filial, m_precoPorFilial, codProd))
            return produtoDaLinha(*l);
        return std::nullopt;
    }
    std::vector<ProdutoPdv> porReferencia(const QString &referencia) override
    {
        return lista(referencia, false);
    }
    std::vector<ProdutoPdv> porInicioReferencia(const QString &prefixo) override
    {
        return lista(prefixo, true);
    }
    std::optional<ProdutoPdv> porChaves(QString &codigo, int tecla, QString &chave) override
    {
        std::vector<shell::Aviso> avisos; // a miss goes on to the next search
        db::Resultado r;
        if (!produtos::FLocalizaProdutoVenda(m_cx, m_filial, codigo, m_chaves, m_precoPorFilial, chave, tecla,
                                             avisos, &r) ||
            r.vazio())
            return std::nullopt;
        return produtoDaLinha(r.primeira());
    }
    std::optional<QString> referenciaAtual(const QString &antiga) override
    {
        if (antiga.size() > 20)
            return std::nullopt;
        const db::Resultado r = m_cx.consultar(
            QStringLiteral(
                "SELECT REFERENCIAATUAL FROM RELACIONAREFANT WHERE REFERENCIAANTIGA = :PREFERENCIA"),
            {{QStringLiteral("PREFERENCIA"), antiga}});
        if (r.vazio())
            return std::nullopt;
        return r.primeira().texto(u"REFERENCIAATUAL");
    }
    std::optional<std::pair<QString, QString>> gradePorCodBarra(const QString &codBarra) override
    {
        if (codBarra.size() > 20)
            return std::nullopt;
        const db::Resultado r = m_cx.consultar(
            QStringLiteral("SELECT CODPROD, CODGRADE FROM PRODGRADE WHERE CODBARRA = :PCODBARRA"),
            {{QStringLiteral("PCODBARRA"), codBarra}});
        if (r.vazio())
            return std::nullopt;
        return std::pair{r.primeira().texto(u"CODPROD"), r.primeira().texto(u"CODGRADE")};
    }
    Decimal estoqueDisponivel(const QString &codProd, const QString &codGrade) override
    {
        const db::Resultado r = m_cx.consultar(
            QStringLiteral(
                "SELECT COALESCE(ESTOQUE, 0) - COALESCE(QUANTBLOQUEADA, 0) AS DISPONIVEL FROM COMPPROD "
                "WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"),
            {{QStringLiteral("PCODEMPRESA"), m_filial},
             {QStringLiteral("PCODPROD"), codProd},
             {QStringLiteral("PCODGRADE"), codGrade}});
        return r.vazio() ? Decimal(0) : r.primeira().decimal(u"DISPONIVEL");
    }

private:
    std::vector<ProdutoPdv> lista(const QString &texto, bool inicio)
    {
        std::vector<ProdutoPdv> v;
        if (texto.size() > 20)
            return v;
        for (const db::Linha &l :
             produtos::FProdutosVendaPorReferencia(m_cx, m_filial, m_precoPorFilial, texto, inicio))
            v.push_back(produtoDaLinha(l));
        return v;
    }

    db::Conexao &m_cx;
    QString m_filial, m_precoPorFilial;
    produtos::ChavesPesquisa m_chaves;
};

} // namespace

std::unique_ptr<IConsultaProdutos> FConsultaProdutosBanco(db::Conexao &conexao, const QString &filial,
                                                          const QString &precoPorFilial)
{
    return std::make_unique<ConsultaBanco>(conexao, filial, precoPorFilial);
}

std::function<std::optional<Decimal>(const Decimal &)> FConversorDolar(db::Conexao &conexao,
                                                                       const shell::Sessao &sessao,
                                                                       const QString &codMoedaDolar,
                                                                       const QString &data)
{
    const QString moeda = codMoedaDolar.trimmed();
    if (moeda.isEmpty())
        return {};
    return [&conexao, &sessao, moeda, data](const Decimal &precoDolar) -> std::optional<Decimal> {
        try {
            if (conexao
                    .consultar(QStringLiteral("SELECT 1 FROM IDENMOE WHERE CODMOEDA = :PCODMOEDA"),
                               {{QStringLiteral("PCODMOEDA"), moeda}})
                    .vazio())
                return std::nullopt;
            // The price is in dollars: into the base currency the order is in.
            return shell::FConverteMoeda(conexao, sessao, moeda, QLatin1String(shell::MoedaBase), data,
                                         precoDolar);
        } catch (const std::exception &) {
            return std::nullopt; // a dollar price that cannot be converted leaves the line's own
        }
    };
}

Decimal FPrecoCustoFilial(db::Conexao &conexao, const QString &filial, const QString &codProd)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT PRECOCUSTO FROM COMPPROD WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = "
                       ":PCODPROD AND CODGRADE = '0000'"),
        {{QStringLiteral("PCODEMPRESA"), filial}, {QStringLiteral("PCODPROD"), codProd}});
    return r.vazio() ? Decimal(0) : r.primeira().decimal(u"PRECOCUSTO");
}

bool PGaranteCompProd(db::Conexao &conexao, const QString &filial, const QString &codProd,
                      const QString &codGrade)
{
    const db::ListaParametros chave{{QStringLiteral("PCODEMPRESA"), filial},
                                    {QStringLiteral("PCODPROD"), codProd},
                                    {QStringLiteral("PCODGRADE"), codGrade}};
    auto cria = [&](db::Conexao &c) {
        if (!c.consultar(
                  QStringLiteral("SELECT 1 FROM COMPPROD WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = "
                                 ":PCODPROD AND CODGRADE = :PCODGRADE"),
                  chave)
                 .vazio())
            return false;
        try {
            c.executar(
                QStringLiteral(
                    "INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, QUANTBLOQUEADA, "
                    "PRECOCUSTO, PRECOMEDIO) VALUES (:PCODEMPRESA, :PCODPROD, :PCODGRADE, 0, 0, 0, 0)"),
                chave);
        } catch (const db::ErroChaveDuplicada &) {
            return false; // another workstation keyed the product first: its row is the one
        }
        return true;
    };
    // Inside a save the row is the save's: committing here would commit the whole save.
    if (conexao.emTransacao())
        return cria(db::EscopoTransacao(conexao, QStringLiteral("PGaranteCompProd")).conexao());
    db::TransacaoDona t(conexao, QStringLiteral("PGaranteCompProd"));
    const bool criada = cria(t.conexao());
    t.confirmar();
    return criada;
}

} // namespace pdv
