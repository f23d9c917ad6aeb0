#include "pdv/ValidaGrid.h"

#include "pdv/GradesPdv.h"
#include "pdv/ImportaReserva.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "shell/estoque/MvGeral.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

bool placeholder(const QString &codProd)
{
    return codProd.startsWith(u'P', Qt::CaseInsensitive) || codProd.startsWith(u'S', Qt::CaseInsensitive);
}

QString grade4(const ItemPedido &item)
{
    const QString g = item.codGrade.isEmpty() ? item.textoGrade.left(4) : item.codGrade.left(4);
    return g.trimmed().isEmpty() ? S("0000") : g;
}

QString textoGrade(const ItemPedido &item)
{
    return item.textoGrade.isEmpty() ? grade4(item) + S(" | GRADE PADRÃO") : item.textoGrade;
}

int casasDaMascara(const QString &mascara)
{
    const qsizetype ponto = mascara.lastIndexOf(u'.');
    if (ponto < 0)
        return 0;
    int n = 0;
    for (qsizetype i = ponto + 1; i < mascara.size(); ++i)
        if (mascara[i] == u'0' || mascara[i] == u'#')
            ++n;
    return n;
}

QString sim(const db::Resultado &r, const char *coluna)
{
    return r.vazio() ? QString() : r.primeira().texto(QString::fromLatin1(coluna)).trimmed().toUpper();
}

} // namespace

ConfigEstoquePdv FCarregaConfigEstoquePdv(db::Conexao &cx)
{
    ConfigEstoquePdv c;
    const db::Resultado fat = cx.consultar(S("SELECT VALIDARESTOQUEPDV, USARESERVA, MASCQUANT FROM PARAFAT"));
    c.validarEstoquePDV = sim(fat, "VALIDARESTOQUEPDV");
    c.ignoraReserva = sim(fat, "USARESERVA") == u"N";
    c.mascQuant = fat.vazio() ? QString() : fat.primeira().texto(u"MASCQUANT");
    c.casasQuantidade = c.mascQuant.isEmpty() ? 2 : casasDaMascara(c.mascQuant);
    const db::Resultado pdv = cx.consultar(S("SELECT AVISARESTOQUEONLINE, VALIDAESTPORGRUPO, "
                                             "AVISAESTOQUEMINIMO, VALIDACOMPONENTESKIT FROM PARAPDV"));
    c.avisarEstoqueOnLine = sim(pdv, "AVISARESTOQUEONLINE") == u"S";
    c.validaEstPorGrupo = sim(pdv, "VALIDAESTPORGRUPO") == u"S";
    c.avisaEstoqueMinimo = sim(pdv, "AVISAESTOQUEMINIMO") == u"S";
    c.validaComponentesKit = sim(pdv, "VALIDACOMPONENTESKIT") == u"S";
    const db::Resultado tlm = cx.consultar(S("SELECT ESTOQUEEMTRANSITO, BAIXAESTGRVPDV FROM PARATLM"));
    c.estoqueEmTransito = sim(tlm, "ESTOQUEEMTRANSITO") == u"S";
    c.baixaEstGrvPDV = sim(tlm, "BAIXAESTGRVPDV") == u"S";
    const db::Resultado cad = cx.consultar(S("SELECT GRAVARRECEITAS, DADOSOFTALMOLOGICOSCLI FROM PARACAD"));
    c.gradeBaixarReceitas = sim(cad, "GRAVARRECEITAS") == u"P" && sim(cad, "DADOSOFTALMOLOGICOSCLI") == u"S";
    return c;
}

std::optional<ProdutoEstoque> DadosEstoquePdv::produto(const QString &codProd)
{
    const std::optional<produtos::Produto> l = produtos::FLeProduto(m_cx, codProd);
    if (!l)
        return std::nullopt;
    ProdutoEstoque p;
    p.grade = l->grade;
    p.codProdBaixa = l->codProdBaixa.trimmed();
    p.fatorConvBaixa = l->fatorConvBaixa;
    p.multDivBaixa = l->multDivBaixa.trimmed().toUpper();
    p.tipoProd = l->tipoProd.trimmed().toUpper();
    p.controleSerie = l->controleSerie.trimmed().toUpper();
    p.codGrupo = l->codGrupo;
    p.codSubgrupo = l->codSubgrupo;
    return p;
}

std::optional<LinhaCompProd> DadosEstoquePdv::compProd(const QString &codProd, const QString &codGrade)
{
    const QString colunas =
        S("SELECT FIRST 1 ESTOQUE, ESTOQUEDISPONIVEL, QUANTBLOQUEADA, PRECOCUSTO, ESTMINIMO "
          "FROM COMPPROD WHERE CODEMPRESA = :F AND CODPROD = :P");
    const db::Resultado r =
        codGrade.isEmpty()
            ? m_cx.consultar(colunas + S(" ORDER BY CODGRADE"), {{S("F"), m_filial}, {S("P"), codProd}})
            : m_cx.consultar(colunas + S(" AND CODGRADE = :G"),
                             {{S("F"), m_filial}, {S("P"), codProd}, {S("G"), codGrade}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return LinhaCompProd{l.decimal(u"ESTOQUE"), l.decimal(u"ESTOQUEDISPONIVEL"), l.decimal(u"QUANTBLOQUEADA"),
                         l.decimal(u"PRECOCUSTO"), l.decimal(u"ESTMINIMO")};
}

bool DadosEstoquePdv::grupoIsento(const QString &codGrupo, const QString &codSubgrupo)
{
    const db::Resultado r = m_cx.consultar(
        S("SELECT COUNT(*) AS N FROM GRUPOSNAOVALIDAEST WHERE CODGRUPO = :G AND (CODSUBGRUPO = 'ZZZ' OR "
          "CODSUBGRUPO = :S)"),
        {{S("G"), codGrupo}, {S("S"), codSubgrupo}});
    return r.primeira().inteiro(u"N") > 0;
}

Decimal DadosEstoquePdv::quantidadeReservada(const QString &codOrc, const QString &codProd,
                                             const QString &codGrade)
{
    return FQuantidadeReservada(m_cx, m_filial, codOrc, codProd, codGrade);
}

QString DadosEstoquePdv::tipoOperacao(const QString &codOper)
{
    const std::optional<cadastros::OperacaoCadastrada> o = cadastros::FOperacaoCadastrada(m_cx, codOper);
    return o ? o->tipo.trimmed().toUpper() : QString();
}

QString DadosEstoquePdv::gradeBaixar(const QString &codProd, const QString &codGrade)
{
    return FGradeBaixar(m_cx, codProd, codGrade);
}

bool DadosEstoquePdv::itemDoPedido(const QString &codPedido, const QString &codProd)
{
    const db::Resultado r = m_cx.consultar(S("SELECT COUNT(*) AS N FROM PEDIDOI WHERE CODEMPRESA = :F AND "
                                             "TIPOPEDIDO = '55' AND CODPEDIDO = :C AND "
                                             "CODPROD = :P"),
                                           {{S("F"), m_filial}, {S("C"), codPedido}, {S("P"), codProd}});
    return r.primeira().inteiro(u"N") > 0;
}

shell::Recusa DadosEstoquePdv::validaFracionado(const QString &codProd, const Decimal &quantidade)
{
    return shell::FValidaFracionado(m_cx, codProd, quantidade.texto(6, QLatin1Char(',')));
}

shell::Recusa ValidacaoGrid::FValidaGrid(bool faturando, bool gravando)
{
    m_listaEstoqueInsuficiente.clear();
    shell::Recusa avisos;
    if (!prontaEntrega)
        for (int i = 0; i < int(m_pedido.itens.size()); ++i) {
            if (m_pedido.itens[size_t(i)].codProd.trimmed().isEmpty())
                continue;
            shell::Recusa r = FValidaLinhaGrid(i, true, faturando, gravando);
            avisos.avisos.insert(avisos.avisos.end(), r.avisos.begin(), r.avisos.end());
            if (r.recusada()) {
                r.avisos = avisos.avisos;
                return r;
            }
        }
    if (m_config.avisarEstoqueOnLine)
        return avisos;
    const bool soAvisa = m_config.validarEstoquePDV == u"A";
    QString texto;
    if (m_listaEstoqueInsuficiente.size() == 1)
        texto = S("Estoque insuficiente para o produto ") + m_listaEstoqueInsuficiente.first() + S(".");
    else if (m_listaEstoqueInsuficiente.size() > 1) {
        QString lista = m_listaEstoqueInsuficiente.join(u'\n').trimmed();
        lista.replace(u'\n', S(", "));
        lista.remove(u'\r');
        texto = S("Estoque insuficiente para o(s) seguinte(s) produto(s):\r") + lista + S(".");
    }
    if (!texto.isEmpty()) {
        if (soAvisa)
            avisos.avisa(texto, shell::TipoMensagem::Informacao);
        else {
            avisos.texto = texto;
            avisos.campo = S("GridPDV");
            return avisos;
        }
    }
    // Every kit row not yet confirmed: a dialog completed while keying needs no second pass.
    if (m_config.validaComponentesKit && confirmaComponentesKit)
        for (int i = 0; i < int(m_pedido.itens.size()) && !kitsValidados; ++i)
            if (m_pedido.itens[size_t(i)].ehKit && !confirmaComponentesKit(i)) {
                kitsValidados = false;
                linhaFoco = i;
                colunaFoco = 5;
                return shell::Recusa::semTexto(S("GridPDV"));
            }
    return avisos;
}

shell::Recusa ValidacaoGrid::FValidaLinhaGrid(int linha, bool pedidoInteiro, bool faturando, bool gravando)
{
    const ItemPedido &item = m_pedido.itens[size_t(linha)];
    if (item.codProd.trimmed().isEmpty())
        return shell::Recusa::semTexto(S("GridPDV"));
    if (!alteracao) {
        if (shell::Recusa r = FValidaCodProdGrid(linha))
            return r;
        if (validaGradeGrid)
            if (shell::Recusa r = validaGradeGrid(linha, faturando, gravando))
                return r;
        if (validaPrecoGrid)
            if (shell::Recusa r = validaPrecoGrid(linha))
                return r;
    }
    if (shell::Recusa r = m_dados.validaFracionado(item.codProd.trimmed(), item.quantidade)) {
        linhaFoco = linha;
        colunaFoco = 5;
        return r;
    }
    shell::Recusa r = FValidaEstoqueLinhaGrid(linha, false, item.quantidade, pedidoInteiro, faturando);
    if (r.recusada())
        return r;
    if (m_config.validaComponentesKit && item.ehKit && confereComponentesKit)
        if (shell::Recusa k = confereComponentesKit(linha)) {
            linhaFoco = linha;
            colunaFoco = 5;
            k.avisos.insert(k.avisos.begin(), r.avisos.begin(), r.avisos.end());
            return k;
        }
    if (permiteTipoPreco)
        if (shell::Recusa t = permiteTipoPreco(linha)) {
            t.avisos.insert(t.avisos.begin(), r.avisos.begin(), r.avisos.end());
            return t;
        }
    return r;
}

QString FPedidoOriginal(bool f10Visivel, bool pedidoClienteVisivel, const QString &pedidoCliente)
{
    const QString n = pedidoCliente.trimmed();
    if (!f10Visivel || !pedidoClienteVisivel || n.isEmpty() ||
        !std::all_of(n.begin(), n.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    return shell::FZeroEsquerda(n, 8);
}

shell::Recusa ValidacaoGrid::FValidaCodProdGrid(int linha)
{
    const QString cod = m_pedido.itens[size_t(linha)].codProd.trimmed();
    if (cod.isEmpty())
        return {};
    if (cod.size() != 6) {
        linhaFoco = linha;
        colunaFoco = 1;
        return shell::Recusa::de(S("Código de produto inválido."), S("GridPDV"));
    }
    if (!codPedidoProntaEntrega.trimmed().isEmpty() && !m_dados.itemDoPedido(codPedidoProntaEntrega, cod)) {
        linhaFoco = linha;
        colunaFoco = 1;
        return shell::Recusa::de(S("O produto \"") + cod + S("\" não consta do pedido original."),
                                 S("GridPDV"));
    }
    return {};
}

Decimal ValidacaoGrid::qtdeBaixadaPedido(const QString &codProd, const QString &codGrade) const
{
    Decimal q;
    if (!m_config.baixaEstGrvPDV)
        return q;
    for (const BaixaEstoque &b : m_pedido.estBaixado)
        if (b.codProd == codProd && b.codGrade == codGrade)
            q += b.quantidade;
    return q;
}

void ValidacaoGrid::PQtdeBaixaEstoque(const QString &codProd, const QString &codGrade,
                                      QString &codProdEstoque, Decimal &quantidade, shell::Recusa &avisos)
{
    const QString cod = codProd.trimmed();
    const std::optional<ProdutoEstoque> produto = m_dados.produto(cod);
    codProdEstoque =
        cod.size() <= 6 && produto && !produto->codProdBaixa.isEmpty() ? produto->codProdBaixa : cod;
    const std::optional<ProdutoEstoque> estoque =
        codProdEstoque == cod ? produto : m_dados.produto(codProdEstoque);
    const bool gradeSemEstoque = estoque && estoque->grade == 2;
    quantidade = {};
    for (const ItemPedido &item : m_pedido.itens) {
        const QString c = item.codProd.trimmed();
        if (c.isEmpty())
            continue;
        if (c == codProdEstoque && (grade4(item) == codGrade.left(4) || gradeSemEstoque))
            quantidade += item.quantidade;
        const std::optional<ProdutoEstoque> p = c == cod ? produto : m_dados.produto(c);
        if (!p || p->codProdBaixa.isEmpty() || p->codProdBaixa != codProdEstoque || c == codProdEstoque)
            continue;
        if (p->fatorConvBaixa.zero())
            avisos.avisa(S("ATENÇÃO: O produto ") + c +
                         S(" está configurado para baixar o estoque do produto ") + p->codProdBaixa +
                         S(", ") + S("\r") +
                         S("mas o fator de conversão não foi corretamente configurado. ") + S("\r") +
                         S("Acesse o produto ") + c + S(" no cadastro de produtos, e corrija o problema."));
        else if (p->multDivBaixa == u"M")
            quantidade += item.quantidade * p->fatorConvBaixa;
        else if (p->multDivBaixa == u"D")
            quantidade += item.quantidade.dividido(p->fatorConvBaixa, 6);
    }
}

bool ValidacaoGrid::FValidaEstoqueGrupo(const QString &codProd)
{
    if (!m_config.validaEstPorGrupo)
        return true;
    const std::optional<ProdutoEstoque> p = m_dados.produto(codProd);
    return !p || !m_dados.grupoIsento(p->codGrupo, p->codSubgrupo);
}

Decimal ValidacaoGrid::FQtdeBloqueada(const QString &codProd, const QString &codGrade,
                                      const LinhaCompProd &linha)
{
    if (reservaImportada || m_config.ignoraReserva)
        return {};
    return linha.quantBloqueada - m_dados.quantidadeReservada(codOrcamentoImportado, codProd, codGrade);
}

Decimal ValidacaoGrid::FEstoqueDisponivel(const QString &codProd, const QString &codGrade)
{
    const std::optional<LinhaCompProd> l = m_dados.compProd(codProd, codGrade);
    if (!l)
        return {};
    if (m_config.estoqueEmTransito)
        return l->estoqueDisponivel;
    return l->estoque + qtdeBaixadaPedido(codProd, codGrade) - FQtdeBloqueada(codProd, codGrade, *l);
}

EstoqueKit ValidacaoGrid::FCalculaEstoqueKit(const QString &codKit)
{
    EstoqueKit r;
    const KitPedido *kit = m_pedido.kit(codKit);
    if (!kit) {
        r.kits = Decimal();
        return r;
    }
    for (const ComponenteKitPedido &c : kit->componentes) {
        if (placeholder(c.codProd) || c.quantidade.zero())
            continue;
        const std::optional<ProdutoEstoque> p = m_dados.produto(c.codProd);
        if (p && p->tipoProd == u"S")
            continue;
        const std::optional<LinhaCompProd> l = m_dados.compProd(c.codProd, {});
        const Decimal estoque = (l ? l->estoque : Decimal()) + qtdeBaixadaPedido(c.codProd, S("0000"));
        const Decimal razao = estoque.dividido(c.quantidade, 6);
        if (FValidaEstoqueGrupo(c.codProd) && (!r.kits || razao < *r.kits)) {
            r.kits = razao;
            r.codComponente = c.codProd;
        }
    }
    return r;
}

void ValidacaoGrid::reportaFalta(shell::Recusa &r, const QString &codProd, const QString &textoGradeLinha,
                                 bool avisoImediato, bool tardio)
{
    if (m_config.avisarEstoqueOnLine && avisoImediato && !tardio) {
        r.avisa(S("Estoque insuficiente para o produto ") + codProd + S("."),
                shell::TipoMensagem::Informacao);
        return;
    }
    const QString entrada = codProd + S(" - ") + textoGradeLinha;
    if (!m_listaEstoqueInsuficiente.join(u'\n').contains(entrada))
        m_listaEstoqueInsuficiente.append(entrada);
}

shell::Recusa ValidacaoGrid::FValidaEstoqueLinhaGrid(int linha, bool avisoImediato, const Decimal &quantidade,
                                                     bool pedidoInteiro, bool faturando)
{
    const ItemPedido &item = m_pedido.itens[size_t(linha)];
    const QString cod = item.codProd.trimmed();
    const QString v = m_config.validarEstoquePDV;
    const bool tardio = v == u"F" && faturando;
    if (tardio)
        pedidoInteiro = false;
    shell::Recusa r;
    if (v != u"S" && v != u"A" && !tardio)
        return r;
    if (v == u"A")
        pedidoInteiro = true;
    const bool coletando = pedidoInteiro || tardio;
    if (placeholder(cod))
        return r;

    const std::optional<ProdutoEstoque> produto = m_dados.produto(cod);
    QString grade = grade4(item);
    if (!produto || produto->grade == 0 || produto->grade == 2)
        grade = S("0000");

    Decimal disponivel;
    if (item.ehKit) {
        m_qtdeEstoqueBaixa = quantidade;
        const EstoqueKit k = FCalculaEstoqueKit(cod);
        m_codProdEstoque = k.codComponente;
        if (!k.kits)
            return r;
        disponivel = *k.kits;
    } else {
        PQtdeBaixaEstoque(cod, grade, m_codProdEstoque, m_qtdeEstoqueBaixa, r);
        if (m_config.gradeBaixarReceitas) {
            const QString baixar = m_dados.gradeBaixar(cod, grade);
            if (!baixar.isEmpty())
                grade = baixar;
        }
        if (!m_dados.compProd(m_codProdEstoque, grade)) {
            linhaFoco = linha;
            colunaFoco = 5;
            if (!coletando) {
                if (!FValidaEstoqueGrupo(cod))
                    return r;
                if (orcamentoImportado) {
                    itemOrcamentoRecusado = true;
                    r.texto = mensagensOrcamento
                                  ? S("Não há estoque para o Produto ") + cod + S(".") + S("\r") +
                                        S("Este portanto não poderá fazer parte da venda.")
                                  : QString();
                    r.silenciosa = !mensagensOrcamento;
                } else
                    r.texto = S("Não há estoque para este produto.");
                return r;
            }
        }
        disponivel = FEstoqueDisponivel(m_codProdEstoque, grade);
    }

    if (produto && produto->tipoProd == u"S" && produto->controleSerie != u"S")
        return r;
    if (m_dados.tipoOperacao(m_pedido.cabecalho.codOper) == u"A")
        return r;
    const int casas = m_config.casasQuantidade;
    if (shell::FArredonda(casas, disponivel) >= shell::FArredonda(casas, m_qtdeEstoqueBaixa))
        return r;

    const bool verifica = FValidaEstoqueGrupo(m_codProdEstoque.isEmpty() ? cod : m_codProdEstoque);
    if (verifica) {
        if (!orcamentoImportado) {
            if (coletando || prontaEntrega || tardio)
                reportaFalta(r, cod, textoGrade(item), avisoImediato, tardio);
            else
                r.texto = S("Estoque insuficiente.");
        } else if (coletando || tardio) {
            reportaFalta(r, cod, textoGrade(item), avisoImediato, tardio);
            itemOrcamentoRecusado = true;
        } else {
            itemOrcamentoRecusado = true;
            if (mensagensOrcamento)
                r.texto = S("O Produto ") + cod + S(" não poderá entrar na venda.") + S("\r") +
                          S("Seu estoque não é suficiente para cobrir a demanda do orçamento.");
            else
                r.silenciosa = true;
        }
    }
    linhaFoco = linha;
    colunaFoco = 5;
    if (coletando || prontaEntrega || !verifica || tardio) {
        r.texto.clear();
        r.silenciosa = false;
    }
    return r;
}

QString ValidacaoGrid::FTextoEstoqueProd(const QString &codProd, const QString &codGrade, bool ehKit)
{
    // Without a quantity mask, the quantity decimals in the Brazilian format all the same.
    const int casas = m_config.casasQuantidade;
    const QString mascara = !m_config.mascQuant.isEmpty() ? m_config.mascQuant
                            : casas > 0                   ? S("###,##0.") + QString(casas, u'0')
                                                          : S("###,##0");
    const auto formata = [&](const Decimal &d) { return shell::FFormataNumero(mascara, d).trimmed(); };
    if (ehKit) {
        const EstoqueKit k = FCalculaEstoqueKit(codProd);
        return k.kits ? formata(*k.kits) : QString();
    }
    const std::optional<LinhaCompProd> l = m_dados.compProd(codProd, codGrade);
    QString texto = formata(FEstoqueDisponivel(codProd, codGrade));
    if (l && !l->estoqueDisponivel.zero() && l->estoqueDisponivel != l->estoque)
        texto += S("(") + formata(l->estoqueDisponivel) + S(" disp.)");
    return texto;
}

shell::Recusa ValidacaoGrid::PAvisaEstoqueMinimo(const QString &codProd, const Decimal &quantidade)
{
    shell::Recusa r;
    const QString cod = codProd.trimmed();
    if (cod.isEmpty() || placeholder(cod) || !m_config.avisaEstoqueMinimo)
        return r;
    const std::optional<LinhaCompProd> l = m_dados.compProd(cod, {});
    if (!l || !(l->estMinimo > Decimal()) || l->estoque - quantidade > l->estMinimo)
        return r;
    const QString minimo = m_config.mascQuant.isEmpty()
                               ? l->estMinimo.texto()
                               : shell::FFormataNumero(m_config.mascQuant, l->estMinimo).trimmed();
    r.avisa(S("O produto \"") + cod + S("\" atingiu o estoque mínimo.") + S("\r") + S("Estoque mínimo: ") +
            minimo + S("."));
    return r;
}

} // namespace pdv
