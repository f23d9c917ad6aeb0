#include "printing/ImpressaoEtiquetas.h"

#include "shell/db/Conexao.h"
#include "shell/texto/FormatoNumero.h"

namespace impressao {

std::vector<TCampo> carregaCampos(db::Conexao &conexao, const LayoutEtiqueta &layout)
{
    std::vector<TCampo> r;
    for (const QString &nome : camposDoComando(layout.comando)) {
        TCampo c;
        c.Nome = nome.trimmed().toUpper();
        const db::Resultado x = conexao.consultar(
            QStringLiteral("SELECT * FROM CONFIGETIQUETACAMPOS WHERE CODETIQ = :CodE AND CAMPO = :Campo"),
            {{QStringLiteral("CodE"), layout.codEtiq}, {QStringLiteral("Campo"), c.Nome}});
        if (!x.vazio()) {
            const db::Linha &l = x.primeira();
            c.Mascara = l.texto(u"MASCARA").trimmed();
            c.Alinhamento = l.texto(u"ALINHAMENTO").trimmed();
            c.Rotulo = l.texto(u"ROTULO");
            c.Codificacao = l.texto(u"CODIFICACAO");
            c.TamanhoFonte = l.nulo(u"TAMANHOFONTE") ? 0 : int(l.inteiro(u"TAMANHOFONTE"));
            c.EspSuperior = l.nulo(u"ESPSUPERIOR") ? 0 : l.real(u"ESPSUPERIOR");
            c.NaoQuebraLinha = l.texto(u"NAOQUEBRALINHA") == QLatin1String("S");
            c.Negrito = l.texto(u"NEGRITO") == QLatin1String("S");
            c.Italico = l.texto(u"ITALICO") == QLatin1String("S");
        }
        r.push_back(c);
    }
    return r;
}

shell::Recusa FVerificaTabulacao(const LayoutEtiqueta &layout)
{
    if (layout.coluna > 0)
        return {};
    return shell::Recusa::de(
               QStringLiteral("Não é possível imprimir sua etiqueta caso ela não esteja tabulada!"))
        .comTitulo(QStringLiteral("Atenção"));
}

std::vector<OperacaoEtiqueta> planejaEtiquetas(const LayoutEtiqueta &layout,
                                               const std::vector<TCampo> &camposEntrada,
                                               std::vector<ItemEtiqueta> &itens, int saltar)
{
    std::vector<OperacaoEtiqueta> ops;
    if (FVerificaTabulacao(layout))
        return ops;
    QStringList rotulos;
    if (layout.usaRotulo)
        rotulos = layout.rotulo.split(QLatin1Char(';')).mid(0, 20);
    const double largura = layout.largura.paraDouble();
    const double altura = layout.altura.paraDouble();
    const double margemLateral = layout.margemLateral.paraDouble();
    const double margemSuperior = layout.margemSuperior.paraDouble();
    std::vector<TCampo> campos = camposEntrada;

    long usadas = 0;
    int linha = 0;
    // Page ends not yet written: each goes out before the next label, so a full last sheet
    // leaves no empty page behind.
    int quebrasPendentes = 0;
    const auto avanca = [&](int col) {
        if (col == layout.coluna - 1)
            ++linha;
        // With LINHA 0 (roll labels) every label ends its page.
        if (linha >= layout.linha) {
            linha = 0;
            ++quebrasPendentes;
        }
    };
    for (int i = 0; i < saltar; ++i) {
        const int col = int(usadas % layout.coluna);
        ++usadas;
        avanca(col);
    }
    for (ItemEtiqueta &item : itens) {
        if (!item.marcado)
            continue;
        for (int n = 0; n < item.quantidade; ++n) {
            for (; quebrasPendentes > 0; --quebrasPendentes)
                ops.push_back({OperacaoEtiqueta::NovaPagina});
            const int col = int(usadas % layout.coluna);
            ++usadas;
            const double x = col * largura + margemLateral;
            const double yBase = linha * altura + margemSuperior;
            bool posicionado = false;
            for (qsizetype k = 0; k < item.valores.size(); ++k) {
                TCampo campo = k < qsizetype(campos.size()) ? campos[size_t(k)] : TCampo();
                if (k >= rotulos.size())
                    rotulos.resize(k + 1);
                if (!campo.Rotulo.trimmed().isEmpty())
                    rotulos[k] = campo.Rotulo;
                const QString rotulo =
                    layout.usaRotulo || !campo.Rotulo.trimmed().isEmpty() ? rotulos[k] : QString();
                const double y = campo.EspSuperior > 0 ? yBase + campo.EspSuperior : yBase;
                if (campo.EspSuperior > 0 || k == 0) {
                    ops.push_back({OperacaoEtiqueta::VaiPara, x, y});
                    posicionado = true;
                }
                QString &celula = item.valores[k];
                const int tamanho = campo.TamanhoFonte > 0 ? campo.TamanhoFonte : layout.fonte;
                if (layout.usaCodBarra && k == layout.campoUsaCodBarra) {
                    OperacaoEtiqueta o{OperacaoEtiqueta::CodigoBarras, x, y, celula};
                    o.altura = layout.alturaCodBarra.paraDouble();
                    o.larguraBarra = layout.larguraCodBarra.paraDouble();
                    o.modelo = layout.modelo;
                    o.negrito = layout.negritoCodBarra;
                    o.italico = layout.italicoCodBarra;
                    o.tamanhoFonte = layout.fonte;
                    ops.push_back(o);
                    ops.push_back({OperacaoEtiqueta::NovaLinha});
                    ops.back().tamanhoFonte = layout.fonte;
                    posicionado = false;
                    continue;
                }
                if (!posicionado && !campo.NaoQuebraLinha) {
                    ops.push_back({OperacaoEtiqueta::NovaLinha});
                    ops.back().tamanhoFonte = tamanho;
                }
                posicionado = false;
                if (!campo.Codificacao.isEmpty())
                    celula = FCodifica(celula, campo.Codificacao);
                QString valor = celula;
                if (!layout.usaCodBarra && !campo.Mascara.isEmpty() && valor.size() >= 3 &&
                    valor[valor.size() - 3] == QLatin1Char(',')) {
                    if (const auto d = Decimal::deTexto(valor))
                        valor = shell::formataMascara(campo.Mascara, *d);
                }
                OperacaoEtiqueta o{OperacaoEtiqueta::Texto, x, 0,
                                   rotulo + valor.left(qMax(0, layout.tamanhoTexto))};
                const QString al = layout.usaCodBarra ? QString() : campo.Alinhamento;
                if (al == QLatin1String("C")) {
                    o.alinhamento = QLatin1Char('C');
                    o.x = x + largura / 2;
                } else if (al == QLatin1String("D")) {
                    o.alinhamento = QLatin1Char('D');
                    o.x = x + largura - 0.5;
                }
                o.tamanhoFonte = tamanho;
                o.negrito = campo.Negrito;
                o.italico = campo.Italico;
                ops.push_back(o);
            }
            avanca(col);
        }
    }
    return ops;
}

} // namespace impressao

namespace impressao {

std::vector<OperacaoEtiqueta> preparaEtiquetas(db::Conexao &conexao, const QString &codEtiq,
                                               std::vector<ItemEtiqueta> &itens, int saltar,
                                               shell::Recusa &recusa)
{
    const auto layout = carregaEtiqueta(conexao, codEtiq);
    if (!layout) {
        recusa = shell::Recusa::de(QStringLiteral("Etiqueta não cadastrada!"))
                     .comTitulo(QStringLiteral("Atenção"));
        return {};
    }
    recusa = FVerificaTabulacao(*layout);
    if (recusa)
        return {};
    return planejaEtiquetas(*layout, carregaCampos(conexao, *layout), itens, saltar);
}

} // namespace impressao
