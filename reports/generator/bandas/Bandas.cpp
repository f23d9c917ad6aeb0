#include "reports/generator/bandas/Bandas.h"

#include "reports/generator/expr/Literais.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/FormatoNumero.h"

#include <cmath>
#include <cstdio>

namespace relatorios::bandas {

namespace {

const QString kVazioQuebra(2048, QChar(0xFF));

QChar primeiro(const QString &texto)
{
    return texto.isEmpty() ? QLatin1Char(' ') : texto.front();
}

int tipoDe(const QString &tipo)
{
    const QChar c = primeiro(tipo);
    return c == QLatin1Char('D') ? 1 : c == QLatin1Char('N') ? 2 : 0;
}

// A text literal of the language: single quotes, inner ones doubled.
QString citado(QString texto)
{
    return QLatin1Char('\'') + texto.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// Beyond what the exact decimal holds: the 15 significant digits of the double, the mask's decimals
// and its thousands separator.
QString numeroGrande(const QString &mascara, double valor)
{
    const QString secao = mascara.section(QLatin1Char(';'), 0, 0);
    const qsizetype ponto = secao.indexOf(QLatin1Char('.'));
    const int decimais = ponto < 0 ? 0 : int(secao.size() - ponto - 1);
    const bool milhar = secao.left(ponto < 0 ? secao.size() : ponto).contains(QLatin1Char(','));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valor));
    const QString texto = QString::fromLatin1(buf);
    const QString mantissa = texto.section(QLatin1Char('e'), 0, 0).remove(QLatin1Char('.'));
    const int expoente = texto.section(QLatin1Char('e'), 1, 1).toInt();
    QString inteiro = mantissa.left(expoente + 1);
    inteiro += QString(std::max<qsizetype>(0, expoente + 1 - mantissa.size()), QLatin1Char('0'));
    QString fracao = mantissa.mid(expoente + 1).left(decimais);
    fracao += QString(decimais - fracao.size(), QLatin1Char('0'));
    if (milhar)
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
            inteiro.insert(i, QLatin1Char('.'));
    return (valor < 0 ? QStringLiteral("-") : QString()) + inteiro +
           (decimais > 0 ? QLatin1Char(',') + fracao : QString());
}

void camposDaArvore(TBanda *b, std::vector<TCampoBanda *> &saida)
{
    if (!b)
        return;
    for (const auto &c : b->Campos)
        saida.push_back(c.get());
    for (TBanda *sub : {b->CabecalhoPagina.get(), b->Cabecalho.get(), b->Detalhe.get(), b->Rodape.get(),
                        b->RodapePagina.get()})
        camposDaArvore(sub, saida);
}

void quebrasDaArvore(TBanda *b, std::vector<TCampoBanda *> &saida)
{
    if (!b)
        return;
    for (const auto &c : b->Campos)
        if (c->Operacao == QLatin1Char('V'))
            saida.push_back(c.get());
    for (TBanda *sub : {b->CabecalhoPagina.get(), b->Cabecalho.get(), b->Detalhe.get(), b->Rodape.get(),
                        b->RodapePagina.get()})
        quebrasDaArvore(sub, saida);
    for (const auto &a : b->Agrupamentos)
        saida.push_back(a.get());
}

} // namespace

QString FNumeroMascara(const QString &mascara, double valor)
{
    if (std::fabs(valor) < 1e15)
        return shell::formataMascara(mascara, Decimal::doDouble(valor));
    return numeroGrande(mascara, valor);
}

TCampoBanda::TCampoBanda(TBanda *banda, int tipo, QString campo, QChar operacao, QString mascara,
                         const ContextoCampos *contexto)
    : Tipo(tipo), Operacao(operacao), Campo(std::move(campo)), Mascara(std::move(mascara)), Banda(banda),
      m_contexto(contexto)
{
    PZera();
}

void TCampoBanda::PZera()
{
    Quantidade = 0;
    Soma = 0;
    Maximo = -9.9E100;
    Minimo = 9.9E100;
    MaximoTexto.clear();
    MinimoTexto = kVazioQuebra;
    ValorQuebra = kVazioQuebra;
    Expressao.reset();
}

expr::PExpressao TCampoBanda::constroi() const
{
    return expr::FCriaExpressao(Campo, m_contexto ? m_contexto->funcoes : nullptr,
                                m_contexto ? m_contexto->identificador : expr::TFuncaoIdentificador());
}

QString TCampoBanda::textoAtual()
{
    expr::PExpressao e = constroi();
    return e->FNulo() ? QString() : e->FComoTexto();
}

void TCampoBanda::PAvalia()
{
    Expressao.reset();
    Expressao = constroi();
    ++Quantidade;
    const int t = Expressao->FTipoExpressao();
    if (t == expr::tDataHora || t == expr::tReal || t == expr::tInteiro) {
        const double v = Expressao->FComoReal();
        Soma += v;
        Maximo = std::max(Maximo, v);
        Minimo = std::min(Minimo, v);
    } else {
        const QString s = Expressao->FComoTexto();
        if (s > MaximoTexto)
            MaximoTexto = s;
        if (s < MinimoTexto)
            MinimoTexto = s;
    }
}

void TCampoBanda::PRecalculaSeZerado()
{
    static const QString figuras = QStringLiteral("SACMXN");
    if (!Expressao && !figuras.contains(Operacao))
        Expressao = constroi();
}

void TCampoBanda::PGuardaValor()
{
    ValorQuebra = textoAtual();
}

bool TCampoBanda::FMudouValor()
{
    return textoAtual() != ValorQuebra;
}

QString TCampoBanda::FTextoImpressao() const
{
    std::optional<double> figura;
    const char op = char(Operacao.unicode());
    switch (op) {
    case 'S':
    case 'A':
        figura = Soma;
        break;
    case 'C':
        figura = Quantidade;
        break;
    case 'M':
        if (Quantidade == 0)
            return {};
        figura = Soma / Quantidade;
        break;
    case 'X':
        if (Tipo == 0)
            return MaximoTexto;
        figura = Maximo;
        break;
    case 'N':
        // Nothing computed yet: the clearing's marker is no text to print.
        if (Tipo == 0)
            return MinimoTexto == kVazioQuebra ? QString() : MinimoTexto;
        figura = Minimo;
        break;
    default:
        if (!Expressao || Expressao->FNulo())
            return {};
        break;
    }
    if (Tipo == 1) {
        const double dias = figura ? *figura : Expressao->FComoDataHora();
        return Mascara.isEmpty() ? expr::FTextoDataHora(dias)
                                 : expr::FDataHoraDosDias(dias).toString(expr::FMascaraDataHora(Mascara));
    }
    if (Tipo == 2) {
        const double v = figura ? *figura : Expressao->FComoReal();
        return Mascara.isEmpty() ? expr::FTextoNumero(v) : FNumeroMascara(Mascara, v);
    }
    return figura ? expr::FTextoNumero(*figura) : Expressao->FComoTexto();
}

TBanda::TBanda(TBanda *pai) : BandaPai(pai) {}

int TBanda::FAltura() const
{
    if (!Imprime)
        return 0;
    return AlturaBanda + (BordaSup != 2 ? 1 : 0) + (BordaInf != 2 ? 1 : 0);
}

void PCarregaBanda(TBanda &banda, const LinhaBanda &linha, const DefinicaoBandas &definicao,
                   const ContextoCampos *contexto)
{
    banda.Imprime = linha.imprime == QLatin1String("S");
    banda.TipoBanda = linha.tipoBanda;
    banda.AlturaBanda = linha.alturaBanda;
    banda.BordaSup = linha.bordaSup;
    banda.BordaInf = linha.bordaInf;
    for (const LinhaCampoBanda &c : definicao.campos) {
        if (c.codBanda != linha.codBanda)
            continue;
        const QString abrev = c.abrevQuery.trimmed();
        QString campo;
        if (abrev == QLatin1String("*FORMULA"))
            campo = c.campo;
        else if (abrev == QLatin1String("*TEXTO"))
            campo = citado(c.campo);
        else
            campo = abrev + QLatin1Char('.') + c.campo.trimmed();
        auto f = std::make_unique<TCampoBanda>(&banda, tipoDe(c.tipo), campo, primeiro(c.operacao), c.mascara,
                                               contexto);
        f->Linha = c.linha;
        f->Coluna = c.coluna;
        f->Altura = c.altura;
        f->Largura = c.largura;
        f->Alinhamento = primeiro(c.alinhamento);
        banda.Campos.push_back(std::move(f));
    }
    for (const LinhaAgrupamentoBanda &a : definicao.agrupamentos)
        if (a.codBanda == linha.codBanda)
            banda.Agrupamentos.push_back(
                std::make_unique<TCampoBanda>(&banda, 0, a.formula, QLatin1Char('V'), QString(), contexto));
    if (linha.codBanda == 0)
        return;
    for (const LinhaBanda &sub : definicao.bandas) {
        if (sub.codBandaPai != linha.codBanda || sub.tipoBanda < 0 || sub.tipoBanda > 4)
            continue;
        auto filha = std::make_unique<TBanda>(&banda);
        PCarregaBanda(*filha, sub, definicao, contexto);
        std::unique_ptr<TBanda> *vaga[] = {&banda.Cabecalho, &banda.Rodape, &banda.CabecalhoPagina,
                                           &banda.RodapePagina, &banda.Detalhe};
        *vaga[sub.tipoBanda] = std::move(filha);
    }
}

BandasRelatorio PMontaBandas(const DefinicaoBandas &definicao, const ContextoCampos *contexto)
{
    BandasRelatorio r;
    for (const LinhaBanda &linha : definicao.bandas) {
        if (linha.codBandaPai != 0)
            continue;
        const bool secao = linha.tipoBanda / 1000 == 1;
        if (linha.tipoBanda != 0 && linha.tipoBanda != 1 && !secao)
            continue;
        auto banda = std::make_unique<TBanda>();
        PCarregaBanda(*banda, linha, definicao, contexto);
        if (secao) {
            camposDaArvore(r.CabecalhoRelatorio.get(), banda->CamposCalculo);
            camposDaArvore(banda.get(), banda->CamposCalculo);
            camposDaArvore(r.SumarioRelatorio.get(), banda->CamposCalculo);
            for (TBanda *n = banda.get(); n; n = n->Detalhe.get())
                banda->Niveis.push_back(n);
            quebrasDaArvore(banda.get(), banda->Quebras);
            r.Secoes.push_back(std::move(banda));
            continue;
        }
        camposDaArvore(banda.get(), banda->CamposCalculo);
        quebrasDaArvore(banda.get(), banda->Quebras);
        (linha.tipoBanda == 0 ? r.CabecalhoRelatorio : r.SumarioRelatorio) = std::move(banda);
    }
    return r;
}

} // namespace relatorios::bandas
