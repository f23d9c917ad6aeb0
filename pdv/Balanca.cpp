#include "pdv/Balanca.h"

namespace pdv {

void ILeitorPcScale::PCarregaPcScale()
{
    if (m_carregada)
        return;
    carregaBiblioteca();
    m_carregada = true;
}

Decimal TBalancaPcScale::FLePeso()
{
    m_leitor.PCarregaPcScale();
    Decimal peso(0);
    if (!m_leitor.InicializaLeitura(0))
        return peso;
    m_leitor.espera(1000);
    const std::int64_t status = m_leitor.ObtemInformacao(0, 0).parteInteira();
    if (status != 0 && status != 3 && status != 4) {
        int modelo = 0, segundo = 0, terceiro = 0;
        QString familia;
        if (m_leitor.ObtemParametrosBalanca(0, modelo, segundo, terceiro))
            familia = m_leitor.ObtemNomeBalanca(modelo).mid(11, 2);
        if (familia == u"CS")
            peso = m_leitor.ObtemInformacao(0, 3) / Decimal(1000);
        else if (familia == u"BP")
            peso = m_leitor.ObtemInformacao(0, 1) / Decimal(1000);
        else if (familia == u"MF")
            peso = m_leitor.ObtemInformacao(0, 1);
    }
    if (!m_leitor.FinalizaLeitura(0))
        m_leitor.ExibeMsgErro();
    return peso;
}

bool TBalancaPcScale::FConfiguraBalanca()
{
    try {
        m_leitor.PCarregaPcScale();
        return m_leitor.ConfiguraBalanca(0);
    } catch (const std::exception &) {
        return false;
    }
}

bool FPesaNaBalanca(bool usaBalancaCheckout, bool etiqueta, const QString &unidade)
{
    return usaBalancaCheckout && !etiqueta && unidade.trimmed().toUpper() == u"KG";
}

PesoLinha PLePesoBalanca(TBalanca &balanca)
{
    PesoLinha r;
    auto recusa = [&](const QString &texto) {
        r.peso = Decimal(0);
        r.recusa = shell::Recusa::de(texto, QStringLiteral("GridPDV"));
        return r;
    };
    try {
        r.peso = balanca.FLePeso();
    } catch (const ErroLeituraBalanca &e) {
        return recusa(e.texto());
    } catch (const shell::ErroNegocio &e) {
        return recusa(QStringLiteral("Balança não se encontra configurada corretamente.\r") + e.texto());
    } catch (const std::exception &e) {
        return recusa(QStringLiteral("Balança não se encontra configurada corretamente.\r") +
                      QString::fromStdString(e.what()));
    }
    // Selling an unread weight as 1 kg charges the client for what was never weighed.
    if (r.peso <= Decimal(0))
        return recusa(QStringLiteral("Balança não se encontra configurada corretamente.\r"
                                     "Não foi possível ler o peso. Informe a quantidade."));
    return r;
}

void PPesaLinha(ItemPedido &item, PassoGrade &passo, TBalanca &balanca)
{
    const PesoLinha peso = PLePesoBalanca(balanca);
    item.quantidade = peso.peso;
    passo.recusa = peso.recusa;
    passo.concluida = false;
    if (passo.coluna != ColGrade)
        passo.coluna = ColQuantidade;
}

} // namespace pdv
