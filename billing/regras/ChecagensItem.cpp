#include "billing/regras/ChecagensItem.h"

#include "billing/regras/CfopTratamento.h"
#include "products/CsosnDao.h"
#include "products/Produto.h"
#include "products/TributacaoProduto.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace faturamento {

namespace {

using shell::Recusa;
using shell::TipoMensagem;

QString fmt(const Decimal &v, const char *mascara = "###,###,##0.00")
{
    return shell::FFormataNumero(QString::fromLatin1(mascara), v).trimmed();
}

QString aspas(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

Decimal numero(const QString &texto)
{
    return shell::FLeNumeroDigitado(texto).value_or(Decimal());
}

Recusa informa(const QString &texto, const QString &campo)
{
    return Recusa::de(texto, campo, TipoMensagem::Informacao);
}

QString msgJaDevolvido(const ItemDevolvido &d)
{
    return QStringLiteral(
               "Já existem pedidos de devolução para este produto e não é possível devolver uma quantidade "
               "maior do que ") +
           fmt(d.vendida - d.devolvidaOutros) +
           QStringLiteral(", pois essa foi a quantidade disponível para devolução do pedido ") +
           d.codPedidoDevol + QStringLiteral("!");
}

bool excedeDevolvidos(const Decimal &quantidade, const ItemDevolvido &d)
{
    return shell::FArredonda(4, quantidade) + d.devolvidaOutros > shell::FArredonda(4, d.vendida);
}

// A rate between 0 and the limit; a text that is no number is out of it.
Recusa faixa(bool habilitado, const QString &texto, int limite, const QString &msg, const QString &campo)
{
    if (!habilitado)
        return {};
    const auto v = shell::FLeNumeroDigitado(texto);
    if (texto.trimmed().isEmpty() || (v && !v->negativo() && *v <= Decimal(limite)))
        return {};
    return Recusa::de(msg, campo).limpando();
}

QStringList cfopsDe(const QString &campo)
{
    QStringList r;
    for (const QString &p : campo.split(QLatin1Char('/')))
        if (!p.trimmed().isEmpty())
            r << p.trimmed();
    return r;
}

QString semFimEmBranco(QString s)
{
    while (!s.isEmpty() && (s.back().isSpace()))
        s.chop(1);
    return s;
}

} // namespace

QuantidadeChecada QuantidadeEnterDevolucao(const QString &codPedidoDevol, bool noPedidoDevolvido,
                                           const Decimal &quantidade,
                                           const std::optional<ItemDevolvido> &devolvido)
{
    QuantidadeChecada r{{}, quantidade};
    if (!noPedidoDevolvido) {
        r.recusa =
            informa(QStringLiteral("Este produto não pode ser devolvido, pois não faz parte do pedido ") +
                        aspas(codPedidoDevol) + QStringLiteral("!"),
                    QStringLiteral("BtIncItem"));
        r.cancelaItem = true;
        return r;
    }
    if (devolvido && devolvido->seriais > 0 &&
        quantidade > Decimal(devolvido->seriais + devolvido->seriaisEscolhidos)) {
        r.recusa =
            Recusa::de(QStringLiteral("O documento de origem tem ") + QString::number(devolvido->seriais) +
                           QStringLiteral(" seriais para disponiveis para devolução!"),
                       QStringLiteral("Quantidade"));
        return r;
    }
    if (devolvido && devolvido->seriais < 0 && excedeDevolvidos(quantidade, *devolvido)) {
        r.recusa = informa(msgJaDevolvido(*devolvido), QStringLiteral("CodProd"));
        r.limpaProduto = true;
    }
    return r;
}

QuantidadeChecada QuantidadeExit2(const QString &codProd, const QString &descricao,
                                  const QString &quantidadeTexto,
                                  const std::optional<EstoqueQuantidade> &estoque,
                                  const std::optional<SaldoConsignado> &consignado, bool comPedidoDevol,
                                  const std::optional<ItemDevolvido> &devolvido)
{
    const QString qtd = QStringLiteral("Quantidade");
    QuantidadeChecada r{{}, numero(quantidadeTexto)};
    if (codProd.trimmed().isEmpty()) {
        r.recusa = Recusa::de(QStringLiteral("Código do produto não pode ficar em branco!"),
                              QStringLiteral("CodProd"));
        r.quantidade = {};
        return r;
    }
    const auto lida = shell::FLeNumeroDigitado(quantidadeTexto);
    if (!lida && !quantidadeTexto.trimmed().isEmpty()) {
        r.recusa = Recusa::de(shell::kMsgNaoNumerico.arg(quantidadeTexto.trimmed()), qtd).limpando();
        r.quantidade = {};
        return r;
    }
    if (!lida || lida->sinal() <= 0) {
        r.recusa = Recusa::de(QStringLiteral("A quantidade deve ser maior que zero!"), qtd).limpando();
        r.quantidade = {};
        return r;
    }
    const Decimal q = *lida;
    if (estoque) {
        const EstoqueQuantidade &e = *estoque;
        const bool ignora = e.acaoNFSemEstoque == QStringLiteral("I");
        bool seguir = true;
        if (!e.temEstoque) {
            if (!ignora) {
                r.recusa = Recusa::de(QStringLiteral("Não localizou registro de estoque para o produto ") +
                                          codProd + QStringLiteral("."),
                                      qtd);
                return r;
            }
            seguir = false; // straight to the consignment
        }
        if (seguir && e.kit)
            return r;
        if (seguir && !ignora && e.tipoOperacao != QStringLiteral("A") && e.codBaixa != codProd &&
            !e.baixaTemEstoque) {
            r.recusa = Recusa::de(QStringLiteral("O Produto ") + aspas(codProd) +
                                      QStringLiteral(" baixa no ") + aspas(e.codBaixa) +
                                      QStringLiteral(",\rporém este último não foi localizado "
                                                     "registro de estoque!"),
                                  qtd);
            return r;
        }
        if (seguir && !e.devConsigNaoVend &&
            shell::FArredonda(e.decimais, e.disponivel) < shell::FArredonda(e.decimais, e.aBaixar)) {
            const QString &acao = e.acaoNFSemEstoque;
            r.faltaEstoque = !ignora;
            if (acao != QStringLiteral("S") && !ignora && !e.autorizada) {
                if (acao == QStringLiteral("B")) {
                    r.recusa = Recusa::de(kMsgNaoHaEstoqueDisponivel, qtd);
                    return r;
                }
                r.recusa.avisa(kMsgNaoHaEstoqueDisponivel);
            }
        }
    }
    if (consignado && shell::FArredonda(6, consignado->saldo) < shell::FArredonda(6, q)) {
        const QString saldo = fmt(consignado->saldo) + QStringLiteral("!");
        const QString texto =
            consignado->devConsigNaoVend
                ? QStringLiteral("A quantidade disponível consignada com esse fornecedor é de ") + saldo
            : comPedidoDevol
                ? QStringLiteral(
                      "A quantidade disponível em consignação para esse pedido de devolução é de ") +
                      saldo
                : QStringLiteral("A quantidade disponível em consignação para esse cliente é de ") + saldo;
        r.recusa = Recusa::de(texto, qtd);
        r.quantidade = {};
        return r;
    }
    if (!comPedidoDevol || !devolvido)
        return r;
    const ItemDevolvido &d = *devolvido;
    if (d.limiteTroca) {
        const Decimal limite = shell::FArredonda(4, *d.limiteTroca);
        if (limite.zero()) {
            r.recusa = informa(QStringLiteral("O Produto ") + codProd + QStringLiteral(" - ") + descricao +
                                   QStringLiteral(" já foi devolvido."),
                               QStringLiteral("BtIncItem"));
            r.cancelaItem = true;
            return r;
        }
        if (q > limite) {
            r.recusa =
                informa(QStringLiteral("A quantidade do produto ") + codProd + QStringLiteral(" - ") +
                            descricao + QStringLiteral(" a ser devolvida tem que ser menor ou igual a ") +
                            fmt(*d.limiteTroca, "###,##0.00") + QStringLiteral("."),
                        qtd);
            r.quantidade = *d.limiteTroca;
            return r;
        }
    }
    if (shell::FArredonda(4, q) > shell::FArredonda(4, d.vendida)) {
        r.recusa =
            informa(QStringLiteral("Não é possível devolver uma quantidade maior do que ") + fmt(d.vendida) +
                        QStringLiteral(", pois essa foi a quantidade vendida deste produto no pedido ") +
                        aspas(d.codPedidoDevol) + QStringLiteral("!"),
                    qtd);
        r.quantidade = d.vendida;
        return r;
    }
    if (d.seriais >= 0) {
        if (d.seriais < 1 || q <= Decimal(d.seriais + d.seriaisEscolhidos))
            return r;
        r.recusa = Recusa::de(QStringLiteral("O documento de origem tem ") + QString::number(d.seriais) +
                                  QStringLiteral(" seriais para disponíveis para devolução!"),
                              qtd);
        return r;
    }
    if (excedeDevolvidos(q, d)) {
        r.recusa = informa(msgJaDevolvido(d), QStringLiteral("CodProd"));
        r.limpaProduto = true;
    }
    return r;
}

QString FAvisoPrecoMaximoVenda(const Decimal &precoNf, const Decimal &precoMaxVenda)
{
    if (precoNf.sinal() <= 0 || precoMaxVenda.sinal() <= 0 || precoMaxVenda >= precoNf)
        return {};
    return QStringLiteral(
               "Valor unitário superior ao preço máximo de venda configurado, resultando no Valor ICMS "
               "ST = 0.\rCadastro de produtos => aba preços/fornecedores => preço máximo venda = ") +
           fmt(precoMaxVenda);
}

PrecoChecado PrecoNfExit2(const QString &precoTexto, const std::optional<ItemDevolvido> &devolvido)
{
    PrecoChecado r{{}, numero(precoTexto)};
    if (!shell::FLeNumeroDigitado(precoTexto) && !precoTexto.trimmed().isEmpty()) {
        r.recusa = Recusa::de(shell::kMsgNaoNumerico.arg(precoTexto.trimmed()), QStringLiteral("PrecoNf"));
        return r;
    }
    if (r.precoNf.sinal() <= 0) {
        r.recusa = Recusa::de(QStringLiteral("Preço unitário não pode ser menor ou igual a zero!"),
                              QStringLiteral("PrecoNf"));
        return r;
    }
    if (devolvido && shell::FArredonda(4, r.precoNf) > shell::FArredonda(4, devolvido->precoUnit)) {
        r.recusa =
            informa(QStringLiteral("O preço do produto que será devolvido não pode ser maior do que o "
                                   "preço\r(R$ ") +
                        fmt(devolvido->precoUnit) + QStringLiteral(") que o mesmo foi vendido no Pedido ") +
                        aspas(devolvido->codPedidoDevol) + QStringLiteral("!"),
                    QStringLiteral("PrecoNf"));
        r.precoNf = devolvido->precoUnit;
    }
    return r;
}

DescontoValor DescVlrExit2(bool habilitado, const QString &descTexto, const Decimal &precoNf, bool okComFoco)
{
    DescontoValor r;
    const Decimal desc = numero(descTexto);
    if (habilitado) {
        const auto lido = shell::FLeNumeroDigitado(descTexto);
        if ((!lido && !descTexto.trimmed().isEmpty()) || desc.negativo()) {
            r.recusa = Recusa::de(QStringLiteral("Desconto não pode ser menor do que zero!"),
                                  QStringLiteral("DescVlr"))
                           .limpando();
            return r;
        }
        if (desc >= precoNf) {
            r.recusa = Recusa::de(QStringLiteral("Desconto não pode ser maior ou igual ao preço unitário!"),
                                  QStringLiteral("DescVlr"))
                           .limpando();
            return r;
        }
    }
    if (!okComFoco)
        r.descPerc = precoNf.zero() ? Decimal() : desc / precoNf * Decimal(100);
    return r;
}

Decimal FDescVlrDoPercentual(const Decimal &descVlr, const Decimal &descPerc, const Decimal &precoNf,
                             int decimaisVlr, int decimaisPerc)
{
    const Decimal vlr = shell::FArredonda(decimaisVlr, descVlr);
    const Decimal perc = shell::FArredonda(decimaisPerc, descPerc);
    if (!vlr.zero() && !precoNf.zero() &&
        shell::FArredonda(decimaisPerc, vlr / precoNf * Decimal(100)) == perc)
        return descVlr;
    return precoNf * perc / Decimal(100);
}

Recusa AliqIcmExit2(bool habilitado, const QString &texto)
{
    return faixa(habilitado, texto, 100,
                 QStringLiteral("Aliq. ICMS não pode ser maior que 100% nem menor que 0%!"),
                 QStringLiteral("AliqIcm"));
}

Recusa AliqIssExit2(bool habilitado, const QString &texto)
{
    return faixa(habilitado, texto, 100,
                 QStringLiteral("Aliq. ISS não pode ser maior que 100% nem menor que 0%!"),
                 QStringLiteral("AliqISS"));
}

Recusa BaseIcmExit2(bool habilitado, const QString &texto)
{
    return faixa(habilitado, texto, 200,
                 QStringLiteral("Base ICMS não pode ser maior que 200% nem menor que 0%!"),
                 QStringLiteral("BaseIcm"));
}

bool FTipoVendaDefinePreco(const QString &tipoVenda, const QString &usarPreco)
{
    return !tipoVenda.trimmed().isEmpty() && !usarPreco.trimmed().isEmpty() &&
           usarPreco.trimmed() != QStringLiteral("4");
}

Decimal FPrecoTipoVenda(const QString &usarPreco, const PrecosProduto &precos,
                        const std::optional<Decimal> &precoCusto, const std::optional<Decimal> &precoMedio)
{
    const auto positivo = [](const Decimal &v) { return v.sinal() > 0 ? v : Decimal(); };
    const QString u = usarPreco.trimmed();
    if (u == QStringLiteral("1"))
        return positivo(precos.preco);
    if (u == QStringLiteral("2"))
        return positivo(precos.preco2);
    if (u == QStringLiteral("3"))
        return positivo(precos.preco3);
    if (u == QStringLiteral("5"))
        return positivo(precos.preco4);
    if (u == QStringLiteral("6"))
        return precoCusto.value_or(Decimal());
    if (u == QStringLiteral("7"))
        return precoMedio.value_or(Decimal());
    return {};
}

PrecoPadrao FPrecoPadrao(const EntradaPrecoPadrao &e)
{
    PrecoPadrao r;
    // A SUS operation sells at PRECO2 whatever else applies.
    if (e.usaSusNf && e.usaSusNf->trimmed() == QStringLiteral("S")) {
        r.preco = e.precos.preco2;
        return r;
    }
    Decimal p = e.precoGrade.value_or(Decimal());
    if (e.colunaPromocao && p.zero() && e.promocao && e.dataMovimento >= e.promocao->inicio &&
        e.dataMovimento <= e.promocao->fim) {
        if (e.promocao->preco.sinal() > 0) {
            p = e.promocao->preco;
            r.promocao = true;
        } else {
            r.avisos.push_back(
                {TipoMensagem::Aviso,
                 QStringLiteral("O preço promocional do produto ") + e.codProd +
                     QStringLiteral(" é menor que ZERO. Este produto será\rvendido com o preço de venda "
                                    "atual: ") +
                     fmt(e.precos.preco)});
            p = e.precos.preco;
        }
    }
    const bool definePreco = FTipoVendaDefinePreco(e.tipoVenda, e.usarPreco);
    if (definePreco && p.zero())
        p = e.precoTipoVenda;
    if (!definePreco && p.zero()) {
        static const char *const status[] = {
            " - (Preço 1) - Pressione <Seta p/ Baixo> p/ visualizar Preço 2",
            " - (Preço 2) - Pressione <Seta p/ Baixo> p/ visualizar Preço 3",
            " - (Preço 3) - Pressione <Seta p/ Baixo> p/ visualizar Preço 4",
            " - (Preço 4) - Pressione <Seta p/ Baixo> p/ visualizar Preço 1",
        };
        const Decimal niveis[] = {e.precos.preco, e.precos.preco2, e.precos.preco3, e.precos.preco4};
        if (e.nivelPreco >= 1 && e.nivelPreco <= 4) {
            p = niveis[e.nivelPreco - 1];
            r.status = QString::fromUtf8(status[e.nivelPreco - 1]);
        }
    }
    if (p.zero())
        p = e.precos.preco;
    if (e.aumentoPrazo)
        p = p * (Decimal(1) + *e.aumentoPrazo / Decimal(100));
    if (e.converteUnidade && e.unidade.trimmed() != e.unidadeSaida.trimmed()) {
        if (!e.conversao) {
            r.avisos.push_back(
                {TipoMensagem::Erro, QStringLiteral("Atenção: não localizou a unidade ao tentar "
                                                    "converter o preço!\rCHAMAR SUPORTE !!!")});
            p = {};
        } else if (e.conversao->multDivide.trimmed() == QStringLiteral("D")) {
            p = e.conversao->fator.zero() ? Decimal() : p / e.conversao->fator;
        } else {
            p = e.conversao->fator * p;
        }
    }
    r.preco = p;
    return r;
}

QStringList FListaUnidades(const QString &unidadeSaida, const QStringList &unidadesProduto)
{
    QStringList r{unidadeSaida};
    for (const QString &u : unidadesProduto)
        r.prepend(u);
    return r;
}

Recusa UnidadeExit2(bool habilitado, const QString &unidade, const QString &unidadeSaida,
                    const QStringList &unidadesProduto)
{
    if (!habilitado)
        return {};
    const QString u = unidade.trimmed();
    if (u.isEmpty())
        return Recusa::de(QStringLiteral("Unidade não pode ficar em branco!"), QStringLiteral("Unidade"));
    if (u != unidadeSaida.trimmed() && std::none_of(unidadesProduto.begin(), unidadesProduto.end(),
                                                    [&](const QString &x) { return x.trimmed() == u; }))
        return Recusa::de(
            QStringLiteral("Unidade não cadastrada ou não disponibilizada\rpara venda deste produto!"),
            QStringLiteral("Unidade"));
    return {};
}

Recusa CFOPItensExit2(bool habilitado, const QString &cfop, const QString &nop, const QString &nop2)
{
    if (!habilitado)
        return {};
    const QString c = cfop.trimmed();
    if (c.isEmpty())
        return Recusa::de(QStringLiteral("CFOP não pode ficar em branco!"), QStringLiteral("CFOPItens"));
    if (cfopsDe(nop).contains(c) || cfopsDe(nop2).contains(c))
        return {};
    return Recusa::de(
        QStringLiteral("CFOP inválido!\rInforme um CFOP que pertença aos CFOP´s do cabeçalho da nota."),
        QStringLiteral("CFOPItens"));
}

bool FProdutoAvulso(const QString &codProd)
{
    return codProd.startsWith(QLatin1Char('S'), Qt::CaseInsensitive) ||
           codProd.startsWith(QLatin1Char('P'), Qt::CaseInsensitive);
}

Recusa FPodeAlterarDescricao(const QString &codProd, const QString &alteraDescProdOrc)
{
    if (FProdutoAvulso(codProd) || alteraDescProdOrc.trimmed() != QStringLiteral("N"))
        return {};
    return Recusa::de(kMsgSemPermissaoDescricao);
}

QString FDescricaoUmaLinha(const QString &descLivre)
{
    QString s = descLivre;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s.replace(QLatin1Char('\n'), QStringLiteral(" / "));
}

QString FDescricaoAoAbrir(const QString &descricao, const QString &descricao2, const QString &descricao3)
{
    QStringList linhas{descricao.trimmed()};
    for (const QString &d : {descricao2, descricao3})
        if (!d.trimmed().isEmpty())
            linhas << d.trimmed();
    return linhas.join(QLatin1Char('\n'));
}

QString FDescricaoDoProduto(const QString &descricao, const QString &descricao2, const QString &descricao3,
                            bool tresDescricoes)
{
    QStringList linhas{semFimEmBranco(descricao)};
    if (tresDescricoes)
        for (const QString &d : {descricao2, descricao3})
            if (!d.trimmed().isEmpty())
                linhas << semFimEmBranco(d);
    return semFimEmBranco(linhas.join(QLatin1Char('\n')));
}

std::array<std::optional<QString>, 3> FLinhasDescricaoLivre(const QString &descLivre)
{
    QString s = descLivre;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList linhas = s.split(QLatin1Char('\n'));
    std::array<std::optional<QString>, 3> r;
    for (int i = 0; i < 3 && i < linhas.size(); ++i)
        r[i] = linhas[i];
    return r;
}

std::optional<QString> FItemAvulsoLivre(const QStringList &genericos, const QStringList &noPedido)
{
    QStringList ordenados = genericos;
    ordenados.sort();
    for (const QString &c : ordenados)
        if (FProdutoAvulso(c) && !noPedido.contains(c))
            return c;
    return std::nullopt;
}

Recusa FValidaDescricaoAvulso(const QString &codProd, const QString &descLivre)
{
    if (!FProdutoAvulso(codProd) || !descLivre.trimmed().isEmpty())
        return {};
    return Recusa::de(QStringLiteral("A descrição do produto avulso não pode ficar em branco!"),
                      QStringLiteral("DescLivre"))
        .comTitulo(QStringLiteral("Atenção"));
}

Recusa FValidaVlrIcmsST(bool habilitado, const QString &texto)
{
    if (habilitado && numero(texto).negativo())
        return Recusa::de(QStringLiteral("Valor ICMS ST não pode ser menor que zero!"),
                          QStringLiteral("VlrIcmsST"))
            .limpando();
    return {};
}

Recusa FValidaBaseST(bool habilitado, const QString &texto)
{
    if (habilitado && numero(texto).negativo())
        return Recusa::de(QStringLiteral("Base ST não pode ser menor que zero!"), QStringLiteral("BaseST"))
            .limpando();
    return {};
}

Recusa FValidaParST(bool substTribManual, const QString &tipoCliente, bool habilitados,
                    const Decimal &vlrIcmsST, const Decimal &baseST)
{
    if (!substTribManual || tipoCliente.trimmed() == QStringLiteral("0") || !habilitados)
        return {};
    if (vlrIcmsST.zero() && baseST.sinal() > 0)
        return Recusa::de(
            QStringLiteral("Ao preencher a base de cálculo ST o valor ICMS ST deve ser preenchido."),
            QStringLiteral("VlrIcmsST"));
    if (vlrIcmsST.sinal() > 0 && baseST.zero())
        return Recusa::de(
            QStringLiteral("Ao preencher o valor ICMS ST a base de cálculo deve ser preenchida."),
            QStringLiteral("BaseST"));
    return {};
}

Recusa FSTSemCorrespondenciaNFe(bool nfe, const Decimal &vlrIcmsST, const Decimal &baseST, const QString &ct)
{
    if (!nfe || (vlrIcmsST.sinal() <= 0 && baseST.sinal() <= 0) || ct.trimmed().isEmpty())
        return {};
    bool ok = false;
    const int cst = ct.mid(1, 2).toInt(&ok);
    if (!ok || !(cst == 0 || cst == 20 || cst == 40 || cst == 41 || cst == 50 || cst == 51))
        return {};
    return Recusa::de(
        QStringLiteral("Produto não poderá ser incluído, porque a nota fiscal eletrônica não tem "
                       "referência \rdo valor da substituição tributária com o código da situação "
                       "tributária.\rPara os códigos de situação tributária 00, 20, 40, 41, 50 e 51, a "
                       "NF-e não possui\rcorrespondente para substituição tributária."),
        QStringLiteral("CT"));
}

CsosnItem FValidaCsosn(db::Conexao &conexao, bool habilitado, const QString &texto, bool nfe,
                       const QString &codRegTribut, const Decimal &aliqIss)
{
    CsosnItem r;
    if (!habilitado)
        return r;
    const QString t = texto.trimmed();
    if (!t.isEmpty()) {
        r.csosn = t.rightJustified(4, QLatin1Char('0'));
        if (!produtos::TCSOSNDao(conexao).FExisteCsosn(r.csosn))
            r.recusa =
                Recusa::de(QStringLiteral("Código de CSOSN não cadastrado."), QStringLiteral("CodCsosn"))
                    .limpando();
        return r;
    }
    if (nfe && codRegTribut.trimmed() == QStringLiteral("1") && aliqIss.zero())
        r.recusa =
            Recusa::de(QStringLiteral("O campo CSOSN não pode ficar em branco."), QStringLiteral("CodCsosn"));
    return r;
}

Recusa FValidaCFOPCST(db::Conexao &conexao, const QString &cfop, const QString &cst, const QString &produto)
{
    const QStringList admitidos = produtos::FCfopsAdmitidosCst(conexao, cst.trimmed());
    if (admitidos.isEmpty() || admitidos.contains(cfop.trimmed()))
        return {};
    const QString texto =
        produto.isEmpty() ? QStringLiteral("CFOP não cadastrado para este código tributário!")
                          : QStringLiteral("CFOP do produto %1 não cadastrado para o código tributário %2!")
                                .arg(produto, cst.trimmed());
    return Recusa::de(texto, QStringLiteral("CT")).limpando();
}

Decimal FDescontoSobrePadrao(const Decimal &precoNf, const Decimal &descVlr, const Decimal &precoPadrao)
{
    if (precoPadrao.zero())
        return {};
    return shell::FArredonda(2, (Decimal(1) - (precoNf - descVlr) / precoPadrao) * Decimal(100));
}

Recusa FValidaDescontoMaximo(bool usarDescMaxProd, bool devCmp, const QString &tpOperacao,
                             const Decimal &precoPadrao, const Decimal &precoNf, const Decimal &descVlr,
                             const Decimal &descontoMaximo)
{
    static const QStringList tipos{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                   QStringLiteral("4")};
    if (!usarDescMaxProd || precoPadrao.sinal() <= 0 || devCmp || !tipos.contains(tpOperacao.trimmed()))
        return {};
    if (descontoMaximo < FDescontoSobrePadrao(precoNf, descVlr, precoPadrao))
        return Recusa::de(
            QStringLiteral("O preço digitado do produto menos o desconto do item não pode\rresultar em "
                           "um desconto maior que o liberado no cadastro de produtos."),
            QStringLiteral("PrecoNf"));
    return {};
}

Recusa FValidaAtividadeNFSe(const QString &tpOperacao, bool nfse, const std::optional<AtividadeNFSe> &servico,
                            const std::optional<AtividadeNFSe> &primeiroDoPedido, const Decimal &aliqIss,
                            bool isencaoIss, bool destacaIssSomenteRetido)
{
    if (tpOperacao.trimmed() != QStringLiteral("1") || !nfse)
        return {};
    if (!servico || servico->atividade.trimmed().isEmpty() || servico->listaServico.trimmed().isEmpty())
        return Recusa::de(
            QStringLiteral("Não existe nenhuma \"Atividade de NFS-e\" relacionada ao serviço!"));
    if (primeiroDoPedido && (primeiroDoPedido->atividade.trimmed() != servico->atividade.trimmed() ||
                             primeiroDoPedido->listaServico.trimmed() != servico->listaServico.trimmed()))
        return Recusa::de(
            QStringLiteral("A \"Atividade de NFS-e\" relacionada ao serviço difere dos já inseridos!"));
    if (shell::FArredonda(2, aliqIss) == shell::FArredonda(2, servico->aliquotaIss) || isencaoIss ||
        destacaIssSomenteRetido)
        return {};
    return Recusa::de(
        QStringLiteral("A \"Alíquota de ISS\" do serviço difere da alíquota da \"Atividade NFS-e\" que é "
                       "de ") +
            fmt(servico->aliquotaIss, "##0.00") + QStringLiteral("%."),
        QStringLiteral("AliqISS"));
}

QString FAvisoSemPrecoMaxVenda(bool nfe, const QString &tipoLista, const Decimal &precoMaxVenda)
{
    const Decimal lista = shell::FLeNumeroDigitado(tipoLista).value_or(Decimal());
    if (!nfe || lista.sinal() <= 0 || !precoMaxVenda.zero())
        return {};
    return QStringLiteral(
        "Atenção: O campo \"Preço Máximo de Venda\" não foi informado no cadastro de produtos.");
}

QString FStatusPrecoNf(const QString &status)
{
    return status + QStringLiteral(" - Pressione <Seta para Baixo> para selecionar preço");
}

QString FMensagemErroGravacaoItem(const QString &erro)
{
    return QStringLiteral("Ocorreu um erro durante a gravação do item:\r") + erro;
}

Recusa FValidaCFOPTributacaoItem(db::Conexao &conexao, const QString &codEmpresa, bool simplesNFe,
                                 const QString &cfop, const QString &csosn, const QString &cst)
{
    const QString c = cfop.trimmed();
    if (simplesNFe) {
        if (!TCFOPTratamento::PBuscaCFOPsPermitidos(conexao, codEmpresa, csosn, QString(), c, cst)
                 .trimmed()
                 .isEmpty())
            return {};
        return Recusa::de(QStringLiteral("CFOP não vinculado ao CSOSN ou ao CST do produto!"),
                          QStringLiteral("CFOPItens"));
    }
    return FValidaCFOPCST(conexao, c, cst, QString());
}

QString FCodigoGradeItem(const QString &comboTexto)
{
    return comboTexto.left(4).trimmed().rightJustified(4, QLatin1Char('0'));
}

QString FTextoGradeComposta(const QString &cod1, const QString &desc1, const QString &cod2,
                            const QString &desc2)
{
    return cod1 + cod2 + QStringLiteral(" - ") + desc1 + QLatin1Char(' ') + desc2;
}

std::optional<Subgrade> FSubgradeDaLista(const QString &entrada)
{
    const qsizetype i = entrada.indexOf(QStringLiteral(" - "));
    if (entrada.isEmpty() || i < 0)
        return std::nullopt;
    return Subgrade{entrada.mid(i + 3).trimmed(), entrada.left(i).trimmed()};
}

GradeChecada FGradeExit2(db::Conexao &conexao, const EntradaGrade &e)
{
    GradeChecada r;
    if (e.tipoGrade < 1) {
        r.codGrade = r.codGradeEstoque = QStringLiteral("0000");
        return r;
    }
    if (e.comboTexto.trimmed().isEmpty()) {
        r.recusa =
            Recusa::de(QStringLiteral("Grade não pode ficar em branco!"), QStringLiteral("ComboGrade"));
        return r;
    }
    r.codGrade = FCodigoGradeItem(e.comboTexto);
    if (!produtos::FGradeCadastrada(conexao, e.codProd, r.codGrade)) {
        r.recusa = Recusa::de(QStringLiteral("Esta composição de grade não existe!"),
                              e.painelVisivel ? QStringLiteral("Lista1") : QStringLiteral("ComboGrade"))
                       .comTitulo(QStringLiteral("Atenção"));
        return r;
    }
    if (e.consignado && e.consignado->saldo.sinal() <= 0) {
        const QString texto =
            e.consignado->devConsigNaoVend
                ? QStringLiteral(
                      "Este produto não possui nenhuma quantidade consignada disponível com esse fornecedor!")
            : e.comPedidoDevol
                ? QStringLiteral("Este produto não possui nenhuma quantidade disponível em consignação "
                                 "para esse pedido de devolução!")
                : QStringLiteral("Este produto não possui nenhuma quantidade disponível em consignação "
                                 "com esse cliente!");
        r.recusa = Recusa::de(texto, QStringLiteral("CodProd")).limpando();
        return r;
    }
    const bool inclusao = e.opcaoItem == QStringLiteral("I");
    if (e.itemNoPedido && inclusao) {
        r.recusa = Recusa::de(QStringLiteral("Item já cadastrado!"), QStringLiteral("CodProd")).limpando();
        r.cancelaItem = true;
        return r;
    }
    if (!e.itemNoPedido && !inclusao) {
        r.recusa = Recusa::de(QStringLiteral("Item não cadastrado!"), QStringLiteral("CodProd")).limpando();
        return r;
    }
    r.mostraItem = e.itemNoPedido;
    r.codGradeEstoque = e.tipoGrade == 2 ? QStringLiteral("0000") : r.codGrade;
    return r;
}

Recusa FValidaCFOPConfirmacao(const QString &cfop, bool cadastrado, const QString &nop, const QString &nop2)
{
    const QString c = cfop.trimmed();
    if (c.isEmpty())
        return Recusa::de(QStringLiteral("CFOP não pode ficar em branco."), QStringLiteral("CFOP"));
    if (!cadastrado)
        return Recusa::de(
            QStringLiteral("A Natureza de Operação ") + aspas(c) +
                QStringLiteral(" não está cadastrada, por isso não pode ser utilizada. \rFavor utilizar "
                               "uma natureza de operação que já esteja cadastrada."),
            QStringLiteral("CFOP"));
    if (cfopsDe(nop).contains(c) || cfopsDe(nop2).contains(c))
        return {};
    return Recusa::de(
        QStringLiteral("A Natureza de Operação ") + aspas(c) +
            QStringLiteral(" não consta nos Cfops do tipo de operação especificado, por isso não pode ser "
                           "utilizada. Favor utilizar uma natureza de operação que seja referente ao "
                           "tipo de operação."),
        QStringLiteral("CFOP"));
}

} // namespace faturamento
