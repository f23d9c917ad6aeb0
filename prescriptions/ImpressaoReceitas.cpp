#include "ImpressaoReceitas.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"

#include <QSet>

#include <algorithm>

namespace receitas {

namespace {

const Decimal kBranco{99999};

QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString regua(const impressao::TPrintFast &pf, QChar c = QLatin1Char('-'))
{
    return impressao::TPrintFast::FRepeteCaracter(c, pf.PageWidth);
}

// A number through a mask without the blanks the mask's length adds in front.
QString mascara(const char *m, const Decimal &v)
{
    return shell::FFormataNumero(QString::fromLatin1(m), v).trimmed();
}

// Right-aligned to the width of the money mask, as the engine's number columns.
[[maybe_unused]] QString valorColuna(const Decimal &v)
{
    return shell::FEspacosEsquerda(14, mascara("###,###,##0.00", v));
}

void linha(impressao::TPrintFast &pf, const QString &texto = {})
{
    pf.PEscreve(texto, 0, true);
}

const char *const kRotulos[4] = {"| Longe  |OD|", "| Longe  |OE|", "| Perto  |OD|", "| Perto  |OE|"};

QString equilibrio(const GrupoImpresso &g)
{
    if (g.lenteEquilibrio == 1)
        return QStringLiteral("Sim");
    if (g.lenteEquilibrio == 0 && g.temProduto())
        return QStringLiteral("Nao");
    return QStringLiteral("   ");
}

void blocoReceita(impressao::TPrintFast &pf, const ReceitaImpressa &r)
{
    pf.PEscreve(QStringLiteral("N. Venda: "), 0, false);
    pf.PEscreve(r.CodPedido, 10, false);
    if (r.NumReceita != 0) {
        pf.PEscreve(QStringLiteral("N. Receita: "), 22, false);
        pf.PEscreve(QString::number(r.NumReceita), 35, false);
    }
    pf.PEscreve(QStringLiteral("Filial: "), 60, false);
    pf.PEscreve(r.CodEmpresa + QStringLiteral(" - ") + r.NomeEmpresa, 69, true);
    pf.PEscreve(QStringLiteral("Vendedor: "), 0, false);
    pf.PEscreve(r.CodVendedor + QStringLiteral(" - ") + r.NomeVendedor, 10, true);
    linha(pf, QStringLiteral("Data Programada: ") + data(r.DataProgLaboratorio));
    pf.PEscreve(QStringLiteral("Status da Receita: ") + r.CodStatusReceita + QStringLiteral(" - ") +
                    r.StatusReceita,
                0, false);
    pf.PEscreve(QStringLiteral("Receita Cancelada: "), 60, false);
    pf.PEscreve(r.Cancelada ? QStringLiteral("Sim") : QStringLiteral("Nao"), 79, true);
    linha(pf, QStringLiteral("Cliente (Paciente): ") + r.CodCliente + QStringLiteral(" - ") + r.NomePaciente);
    pf.PEscreve(QStringLiteral("Medico: ") + r.CodMedico + QStringLiteral(" - ") + r.NomeMedico.left(21), 0,
                false);
    pf.PEscreve(QStringLiteral("Data Receita: ") + data(r.DataReceita), 60, true);
    linha(pf, regua(pf));
    linha(pf, regua(pf));
    linha(pf,
          QStringLiteral("|           | Esf. |  Cil.   |  Eixo  |  Dp     |  Ap     |  Prisma  |  Ad     | "
                         "Equil.  |"));
    linha(pf, regua(pf));
    for (int i = 0; i < 4; ++i) {
        const GrupoImpresso &g = r.grupos[std::size_t(i)];
        linha(pf, QStringLiteral("|Produto    |") +
                      shell::FAlinhaEsquerda(g.produto.left(80), kLarguraImpressao) + QLatin1Char('|'));
        const bool perto = i >= 2;
        linha(pf, QString::fromLatin1(kRotulos[i]) + FMedidaTexto(g.esferico) + QStringLiteral("| ") +
                      FMedidaTexto(g.cilindrico) + QStringLiteral("  |") + FMedidaTexto(g.eixo, true) +
                      QStringLiteral("  | ") + FMedidaTexto(g.dp) + QStringLiteral("  | ") +
                      FMedidaTexto(g.ap) + QStringLiteral("  |  ") + FMedidaTexto(g.prisma) +
                      QStringLiteral("  | ") + (perto ? shell::FEspacos(6) : FMedidaTexto(g.adicao)) +
                      QStringLiteral("  |  ") + equilibrio(g) + QStringLiteral("    |"));
        linha(pf, regua(pf));
    }
    linha(pf);
    pf.PEscreve(QStringLiteral("Tratamento: ") + r.Tratamento, 0, false);
    pf.PEscreve(QStringLiteral("Cor: ") + r.Cor, 40, true);
    linha(pf, QStringLiteral("Observacao: ") + r.Observacao);
    linha(pf);
    linha(pf, regua(pf));
    linha(pf);
}

} // namespace

QString FMedidaTexto(const Decimal &valor, bool eixo)
{
    if (valor == kBranco)
        return shell::FEspacos(6);
    return shell::FEspacosEsquerda(6, mascara(eixo ? "###000" : "###,##00.00", valor));
}

bool FHaReceitasParaImprimir(const std::vector<ReceitaImpressa> &receitas)
{
    if (!receitas.empty())
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                          QStringLiteral("Nenhuma receita para imprimir."));
    return false;
}

void PEscreveReceitasTexto(impressao::TPrintFast &pf, const std::vector<ReceitaImpressa> &receitas)
{
    pf.PageWidth = kLarguraImpressao;
    linha(pf, QStringLiteral("Receitas: "));
    linha(pf);
    for (const ReceitaImpressa &r : receitas)
        blocoReceita(pf, r);
}

} // namespace receitas
